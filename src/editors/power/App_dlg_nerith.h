// Frame of the Nerith siren and loudspeaker module (TypeModul 14). Its input and output rows
// are the family's; the frame adds the loudspeaker's three tone slots (a tone, a day and a
// night power level each; a slot can be set only when the one above is), the case format
// with its picture, and, on the main module, the tones copied from the tone library.
#pragma once

#include "App_dlg_puissance.h"
#include "Pl_ReglesPuissance.h"

#include <memory>

class QGroupBox;
class QRadioButton;
class QToolButton;
class TPl_BiblioTonalites;
class TTonalite;

class TFrameNerith : public TFramePuissance {
    Q_OBJECT
public:
    explicit TFrameNerith(QWidget* parent = nullptr);

    // The library is the configuration's; the frame does not own it (null: an empty one).
    void InitFrame(int langue, TPl_BiblioTonalites* tonalites);
    void InitFrame(int langue) { InitFrame(langue, nullptr); }
    void ChargeModule(TModPui* module) override;
    void SauveModule(TModPui* module) override;

    static const TModelePuissance Modele;
    // From the editor: InitFrame also takes the configuration's tone library.
    void InitDepuisEditeur(const TContexteFrames& c) { InitFrame(c.langue, c.tonalites); }
    // The check of a module's loading, made once when the configuration is opened whether
    // or not its frame is ever built: a module without its tone-level child is reported
    // with "HEIN HEIN!!" (the opening's rules then make the child).
    static void VerifieModule(const TModPui* module);

    // The codes of the tone slots are the model's, which settles the slots at opening.
    using TCode = TCodeNerith;
    static constexpr const TCode (&Puissances)[11] = NerithPuissances;
    static constexpr const TCode (&TonalitesStd)[10] = NerithTonalitesStd;
    static constexpr int IndexJourDefaut = NerithIndexJourDefaut;
    static constexpr int IndexNuitDefaut = NerithIndexNuitDefaut;

public slots:
    // The slot chain: the three tone choices' change handler, also run after every load.
    void ApplyAsserNerithSortieHp();
    void RdBtn_TypeProfileClick();
    void RdBtn_TypeResineClick();

protected:
    void InitAffichage() override;

private:
    struct Slot {
        QLabel* Texte = nullptr;
        QComboBox* Tonalite = nullptr;
        QComboBox* Jour = nullptr;
        QComboBox* Nuit = nullptr;
        QToolButton* Perso = nullptr;
        // The custom tone the slot loaded, own steps and all: nothing else could give them back.
        std::unique_ptr<TTonalite> PersoCharge;
    };

    void PlaceSortieSpe(int largeur);
    void InitTonalites(Slot& s, bool bibliotheque);
    void ChargeTonaliteMaitre(TModPui* module, unsigned char sortie, Slot& s);
    void ChargeTonaliteEsclave(TModPui* module, unsigned char sortie, Slot& s, unsigned char numero);
    void ChargeTonalites(TModPui* module);
    void SauveTonaliteMaitre(TModPui* module, unsigned char sortie, Slot& s);
    unsigned char SauveTonaliteEsclave(TModPui* module, unsigned char sortie, Slot& s);
    void ActiveSlot(int k, bool actif);
    void ActivePuissances(int k, bool actif);
    void ApparenceEntrees(bool actives);
    QString NonUtilisee() const;
    QString Personnalisee() const;

    TPl_BiblioTonalites* Tonalites = nullptr;
    QGroupBox* GrpBoxType = nullptr;
    QRadioButton* RdBtn_TypeResine = nullptr;
    QRadioButton* RdBtn_TypeProfile = nullptr;
    TImage* Img_TypeBoitier = nullptr;
    QGroupBox* GroupBoxSortieSpe = nullptr;
    QLabel* TextHp = nullptr;
    QLabel* LabelFctHp = nullptr;
    QLabel* LabelPuissJour = nullptr;
    QLabel* LabelPuissNuit = nullptr;
    Slot slots_[3];
};
