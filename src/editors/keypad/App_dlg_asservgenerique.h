// The page of one interlock in the configuration editor: its preview, its description and
// one choice list per bound input, output and message, through which the user binds the
// interlock to the configuration's inputs, outputs and system messages.
#pragma once

#include "TextTable.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QMovie;
class QScrollArea;
class TConfig_Etendu;
class TListe;
class TListesElement;
class QRect;
class QWidget;
class TPl_Asservissement;

// A movie decoded once for every page that shows it: it plays while at least one of those
// pages is on screen, and goes with the last page that holds it.
class TAnimationPartagee {
public:
    explicit TAnimationPartagee(const QString& fichier);
    ~TAnimationPartagee();
    // The animation of the file, shared with every page that holds it now.
    static std::shared_ptr<TAnimationPartagee> Pour(const QString& fichier);
    QMovie* Film() const { return film_.get(); }
    // A page that shows the animation comes on screen, or leaves it.
    void Montree();
    void Cachee();

private:
    std::unique_ptr<QMovie> film_;
    int montrees_ = 0;
};

// What the configuration offers the rows of the interlock pages, as it is now: each selection
// list is expanded when first asked and shared by every page refilled with this object, so a
// round over all the pages expands each list once instead of once a row. The configuration
// must not change while the object is in use. Keeps the configuration and the lists (neither
// owned).
class TOffresPages {
public:
    TOffresPages(const TConfig_Etendu* config, const TListesElement* listes);

    // The entries after the one standing for no choice.
    struct Entrees {
        std::vector<std::pair<unsigned char, unsigned char>> liaisons; // module, position
        QStringList textes;
    };
    // The system messages an interlock may show, after the one standing for none.
    struct Messages {
        std::vector<int> numeros;
        QStringList textes;
    };

    std::shared_ptr<const Entrees> EntreesDeListe(int idListe);
    std::shared_ptr<const Messages> MessagesSysteme();
    bool Pour(const TConfig_Etendu* config, const TListesElement* listes) const
    {
        return config == config_ && listes == listes_;
    }

private:
    const TConfig_Etendu* config_;
    const TListesElement* listes_;
    std::map<int, std::shared_ptr<const Entrees>> entrees_;
    std::shared_ptr<const Messages> messages_;
};

class TAsserGenerique : public QWidget {
    Q_OBJECT
public:
    explicit TAsserGenerique(QWidget* owner = nullptr);
    ~TAsserGenerique() override;

    // Keeps the configuration and the selection lists (neither owned).
    void InitTextes(int langue, TConfig_Etendu* config, TListesElement* listes);
    // Keeps the interlock (not owned), shows it and builds its rows, filled as ChargeChoix
    // fills them.
    void AfficheAsservissement(TPl_Asservissement* asservissement, TOffresPages* offres = nullptr);
    // Keeps the interlock (not owned) for Construit: until then the page holds no control
    // and SauveAsservissement writes nothing back, the interlock's bindings staying as the
    // model holds them.
    void DiffereAsservissement(TPl_Asservissement* asservissement);
    // Builds the page of the interlock DiffereAsservissement kept, from its bindings as they
    // are then; nothing once the page is built.
    void Construit();
    // False while the page waits for Construit.
    bool Construite() const { return !differee_; }
    // Refills every list from the configuration as it is now and selects the bindings; a
    // list that would show what it shows already is left as it is. `offres`, made for this
    // page's configuration and lists, may be shared with the other pages refilled in turn.
    void ChargeChoix(TOffresPages* offres = nullptr);
    // Writes the chosen items into the interlock's bindings (255 for none); nothing while
    // the page is not built.
    void SauveAsservissement(TPl_Asservissement* asservissement);

    TPl_Asservissement* Asservissement() const { return asservissement_; }

    TextTable Textes{4};
    QLabel* GifAnimation = nullptr;
    QLabel* LblNoGifFile = nullptr;

protected:
    // An editor holds one page per interlock and shows one at a time: the animation plays
    // while a page that shows it is on screen.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ConstruitControles();
    void AppliqueTextes();
    void AffichePrevisualisation();
    void ChargeChoixInOut(int entree, int n, TOffresPages& offres);
    void ChargeChoixMessage(int n, TOffresPages& offres);
    QComboBox* Combo(const QString& nom) const;

    int langue_ = 0;
    TConfig_Etendu* config_ = nullptr;
    TListesElement* listes_ = nullptr;
    TPl_Asservissement* asservissement_ = nullptr;
    // What each row's list shows: its first entry's text and the offer after it.
    struct ListeInOut {
        QString premier;
        std::shared_ptr<const TOffresPages::Entrees> offre;
    };
    struct ListeMessages {
        QString premier;
        std::shared_ptr<const TOffresPages::Messages> offre;
    };
    std::map<std::pair<int, int>, ListeInOut> listesInOut_; // by (entree, n)
    std::map<int, ListeMessages> listesMessages_;
    // The binding numbers that got a row: rows are walked by them, never by a count.
    std::vector<int> entrees_;
    std::vector<int> sorties_;
    std::vector<int> messages_;
    QString nonUtilisee_;
    bool differee_ = false;
    // Every page shows the same animation: one decoded movie, shared.
    std::shared_ptr<TAnimationPartagee> animation_;
    bool animationVue_ = false; // this page counts among those that show the animation now
    QLabel* AssDescription = nullptr;
    QWidget* ScrollBoxIn = nullptr;
    QWidget* ScrollBoxOut = nullptr;
    QWidget* ScrollBoxMess = nullptr;
};

// The text shown over an interlock's preview when it has no movie of its own, as the
// chooser and the interlock page both draw it (hidden until a preview needs it).
QLabel* CreeTexteSansImage(QWidget* parent, const QRect& place);
