// TPowerStageView: draws the diagnostic state of a power module's inputs and outputs into
// controls that belong to the caller (labels, state shapes, forcing buttons), and turns a
// click on a forcing button into a one-shot request byte. It holds nothing but its text
// table and its language.
//
// Shapes are reached as plain widgets with the colour properties "penColor" and
// "brushColor" (the program's shape control has them); buttons as QAbstractButton.
#pragma once

#include <QString>

#include <atomic>
#include <cstdint>

#if defined(POWERSTAGEVIEW_BUILD)
#define POWERSTAGEVIEW_EXPORT __attribute__((visibility("default")))
#else
#define POWERSTAGEVIEW_EXPORT
#endif

class QAbstractButton;
class QLabel;
class QObject;
class QWidget;

class POWERSTAGEVIEW_EXPORT TPowerStageView {
public:
    static constexpr int NbLignes = 47;
    static constexpr int NbLangues = 5;
    using Octet = std::atomic<std::uint8_t>;

    // Texts read by the frames at row * 5 + language.
    QString Textes[NbLignes * NbLangues];
    int Langue = 0;

    explicit TPowerStageView(int langue);

    void ChargeTable();
    // T(r): row r in the view's language.
    QString T(int ligne) const;

    void InitAffInfosModule(QLabel* lblId, std::uint8_t identifiant, QLabel* lblAdresse,
                            std::uint8_t adresseI2C, QLabel* lblUserName, const QString& userName,
                            QLabel* lblGenericName, const QString& genericName);
    void InitAffInfosEntLog(QLabel* titre, const QString& texteTitre, QLabel* nom, const QString& texteNom,
                            QLabel* etat, std::uint8_t longueurSuffixe);
    void InitAffInfosEntAnalog(QLabel* titre, const QString& texteTitre, QLabel* nom, const QString& texteNom,
                               QLabel* etat);
    void InitAffInfosSortie(QLabel* titre, const QString& texteTitre, QLabel* nom, const QString& texteNom,
                            QWidget* forme, QLabel* etat, QAbstractButton* bouton);
    void InitAffInfosSortieRev(QLabel* titre, const QString& texteTitre, QLabel* nom, const QString& texteNom,
                               QWidget* forme, QLabel* etat, QAbstractButton* bouton, QLabel* sens,
                               QAbstractButton* boutonSens);
    void InitAffInfosSortieRelevage(QLabel* titre, const QString& texteTitre, QLabel* nom,
                                    const QString& texteNom, QWidget* forme, QLabel* etat, QLabel* inutile1,
                                    QAbstractButton* bouton1, QLabel* inutile2, QAbstractButton* bouton2);

    void AffEtatEntree(QLabel* etat, std::uint8_t code);
    void AffEtatSortie(QWidget* forme, QLabel* etat, QAbstractButton* bouton, bool a, bool b, bool c);
    void AffEtatSortie_2(QWidget* forme, QLabel* etat, QAbstractButton* bouton, bool a, bool b, bool c);
    void AffEtatSortie_3(QWidget* forme, QLabel* etat, QAbstractButton* bouton, bool a, bool b, bool c);
    void AffEtatSortieCO(QWidget* forme, QLabel* etat, QAbstractButton* bouton, bool x);
    void AffEtatSortieRev(QWidget* forme, QLabel* etat, QAbstractButton* bouton, QLabel* sens,
                          QAbstractButton* boutonSens, bool a, bool b, bool c, bool inverse);
    void AffEtatSortieRev_2(QWidget* forme, QLabel* etat, QAbstractButton* bouton, QLabel* sens,
                            QAbstractButton* boutonSens, bool a, bool b, bool c, bool inverse);
    void AffEtatSortieCORev(QWidget* forme, QLabel* etat, QAbstractButton* bouton, QLabel* sens,
                            QAbstractButton* boutonSens, bool x, bool inverse);
    void AffEtatSortieRelevage(QWidget* forme, QLabel* etat, QLabel* inutile1, QAbstractButton* bouton1,
                               bool a1, bool b1, bool c1, QLabel* inutile2, QAbstractButton* bouton2, bool a2,
                               bool b2, bool c2);
    void AffEtatSortieRelevage_2(QWidget* forme, QLabel* etat, QLabel* inutile1, QAbstractButton* bouton1,
                                 bool a1, bool b1, bool c1, QLabel* inutile2, QAbstractButton* bouton2, bool a2,
                                 bool b2, bool c2);
    void AffEtatSortieHP(QWidget* forme, QLabel* etat, QAbstractButton* bouton, bool marche, bool canal1,
                         const QString& nom1, bool canal2, const QString& nom2, bool canal3, const QString& nom3,
                         bool canal4, const QString& nom4, bool canal5, const QString& nom5);

    // Start and stop arrays may be null. The decision follows the button's caption, read
    // without any accelerator mark the desktop may have added.
    void StartStopSortie(QObject* sender, Octet* marche, Octet* arret, std::uint8_t index);
    void StartStopSortieRev(QLabel* sens, Octet* premier, Octet* second, std::uint8_t index);
    void StartStopSortieHP(QObject* sender, Octet* marche, Octet* arret, std::uint8_t index1, bool choisi1,
                           std::uint8_t index2, bool choisi2, std::uint8_t index3, bool choisi3,
                           std::uint8_t index4, std::uint8_t index5);

private:
    void Forme(QWidget* forme, int couleur);
    void Nom(QLabel* nom, const QString& texte);
};
