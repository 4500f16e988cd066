/*
 * TOffresPages builds, once for each configuration and list, what the binding combos can offer:
 * the entries of a selection list as module and position pairs with their labels, and the system
 * messages offered to interlocks. These are held in shared_ptrs that pages keep and compare.
 * TAnimationPartagee gives every page the same QMovie for one file and runs it only while at least
 * one page showing it is visible. A TAsserGenerique page is either built at once by
 * AfficheAsservissement, or deferred by DiffereAsservissement and built later by Construit.
 * Building makes a label and a combo for each bound input, output and message. ChargeChoix then
 * fills the combos and selects the current bindings, and SauveAsservissement writes the choices
 * back into the model.
 */
#include "App_dlg_asservgenerique.h"

#include "ModelText.h"

#include "Pictures.h"
#include "Pl_Asservissement.h"
#include "Pl_Config.h"
#include "Pl_Listes.h"

#include <QComboBox>
#include <QFile>
#include <QFont>
#include <QLabel>
#include <QMovie>
#include <QScrollArea>

#include <algorithm>
#include <map>
#include <optional>

namespace {

constexpr int kMaxMessages = TMessages::MaxMess;
// The message number meaning "none". It is stored in a binding and carried as the data of each
// message combo's first entry.
constexpr int kAucunMessage = 255;

// Rows of Textes; the table is resized to 4 to match.
enum Ligne { DescGraphique, DescTextuelle, NonUtilisee, SansImage };

// Prefix for inputs (any nonzero entree) and outputs. It is used in row names, so input 2's combo
// is "COMBO_I_2".
QString Cle(int entree) { return entree != 0 ? QStringLiteral("I") : QStringLiteral("O"); }

} // namespace

// ---- what the configuration offers ----

TOffresPages::TOffresPages(const TConfig_Etendu* config, const TListesElement* listes)
    : config_(config), listes_(listes)
{
}

// Each entry shows its label, and the module's name after it for an entry on a module.
std::shared_ptr<const TOffresPages::Entrees> TOffresPages::EntreesDeListe(int idListe)
{
    // A reference into the cache: the first request for a list id adds a null slot, which is
    // filled once and returned afterwards.
    std::shared_ptr<const Entrees>& offre = entrees_[idListe];
    if (offre == nullptr) {
        auto e = std::make_shared<Entrees>();
        // Without its selection list (or a configuration) nothing is offered.
        const TListe* modele = listes_ != nullptr ? listes_->GetListeParId(idListe) : nullptr;
        for (const TChoixOffert& c : TListe::ChoixOfferts(modele, config_)) {
            e->liaisons.emplace_back(c.idModule, c.position);
            // A module of 255 shows the label alone; any other module shows "label/module name".
            e->textes << DepuisModele(c.idModule == 255 ? c.libelle : c.libelle + "/" + c.nomModule);
        }
        offre = std::move(e);
    }
    return offre;
}

std::shared_ptr<const TOffresPages::Messages> TOffresPages::MessagesSysteme()
{
    if (messages_ == nullptr) {
        auto m = std::make_shared<Messages>();
        const TMessages* messages = config_ != nullptr ? config_->Messages : nullptr;
        // With no configuration or no message set, the list is empty and only the none entry is
        // offered.
        for (int k = 0; messages != nullptr && k < kMaxMessages; ++k) {
            if (messages->OffertAuxAsservissements(k)) {
                m->numeros.push_back(k);
                m->textes << DepuisModele(messages->GetMess(k)->GetUserName());
            }
        }
        messages_ = std::move(m);
    }
    return messages_;
}

// ---- the shared animation ----

TAnimationPartagee::TAnimationPartagee(const QString& fichier)
    : film_(std::make_unique<QMovie>(fichier, QByteArray("gif")))
{
    // The first picture stands on the pages while the animation is still.
    if (film_->isValid())
        film_->jumpToFrame(0);
}

// Defaulted here, where QMovie is complete, since film_ is a unique_ptr to it.
TAnimationPartagee::~TAnimationPartagee() = default;

std::shared_ptr<TAnimationPartagee> TAnimationPartagee::Pour(const QString& fichier)
{
    // Entries only point weakly, so an animation lasts only while some page holds it. The next
    // request after the last holder lets go builds a new one.
    static std::map<QString, std::weak_ptr<TAnimationPartagee>> vivantes;
    std::weak_ptr<TAnimationPartagee>& w = vivantes[fichier];
    std::shared_ptr<TAnimationPartagee> a = w.lock();
    if (a == nullptr) {
        a = std::make_shared<TAnimationPartagee>(fichier);
        w = a;
    }
    return a;
}

void TAnimationPartagee::Montree()
{
    // Only the change from 0 to 1 shown pages starts the film. Example: two visible pages make the
    // count 2; hiding one leaves 1 and the film keeps running; hiding the second stops it.
    if (++montrees_ == 1 && film_->isValid() && film_->state() != QMovie::Running)
        film_->start();
}

void TAnimationPartagee::Cachee()
{
    // The count never drops below zero, so an extra Cachee changes nothing.
    if (montrees_ > 0 && --montrees_ == 0)
        film_->stop();
}

// ---- the page ----

TAsserGenerique::TAsserGenerique(QWidget* owner)
    : QWidget(owner)
{
    // Only the size is set here; the controls are made later by ConstruitControles.
    resize(765, 668);
}

// The controls are made by the first showing of an interlock, so that a page put off holds
// none of them.
void TAsserGenerique::ConstruitControles()
{
    // GifAnimation is made by the first call, so it marks that the controls exist.
    if (GifAnimation != nullptr)
        return;
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto titre = [&](const char* nom, int x, int y) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nom));
        l->setGeometry(x, y, 336, 26);
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setBold(true);
        f.setItalic(true);
        f.setUnderline(true);
        l->setFont(f);
        return l;
    };
    titre("TxtDescGraphique", 207, 10);
    titre("TxtDescTextuelle", 215, 492);

    // The helper returns the inner content widget, not the scroll area. The content is 20 narrower
    // than the area, leaving room for the vertical scroll bar, and rows are added to it later.
    auto boite = [&](const char* nom, int x, int y, int w, int h) {
        auto* zone = new QScrollArea(this);
        zone->setObjectName(QString::fromLatin1(nom) + QStringLiteral("_Zone"));
        zone->setGeometry(x, y, w, h);
        zone->setFrameShape(QFrame::NoFrame);
        zone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* contenu = new QWidget;
        contenu->setObjectName(QString::fromLatin1(nom));
        contenu->resize(w - 20, h);
        zone->setWidget(contenu);
        return contenu;
    };
    ScrollBoxIn = boite("ScrollBoxIn", 8, 40, 185, 385);
    ScrollBoxOut = boite("ScrollBoxOut", 568, 40, 185, 385);
    ScrollBoxMess = boite("ScrollBoxMess", 272, 432, 217, 57);

    GifAnimation = new QLabel(this);
    GifAnimation->setObjectName(QStringLiteral("GifAnimation"));
    GifAnimation->setGeometry(193, 40, 371, 382);
    GifAnimation->setAlignment(Qt::AlignCenter);

    LblNoGifFile = CreeTexteSansImage(this, QRect(222, 45, 306, 76));

    auto* zoneDesc = new QScrollArea(this);
    zoneDesc->setObjectName(QStringLiteral("ScrollBox1"));
    zoneDesc->setGeometry(5, 519, 741, 130);
    AssDescription = new QLabel;
    AssDescription->setObjectName(QStringLiteral("AssDescription"));
    AssDescription->setWordWrap(true);
    AssDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AssDescription->setMaximumWidth(721);
    zoneDesc->setWidget(AssDescription);
    // The titles are set here too, for the case where InitTextes ran before the controls existed.
    AppliqueTextes();
}

TAsserGenerique::~TAsserGenerique()
{
    // The page gives back only the count it added itself. animation_ then lets go of its share
    // when the members are destroyed.
    if (animationVue_ && animation_ != nullptr)
        animation_->Cachee();
}

void TAsserGenerique::InitTextes(int langue, TConfig_Etendu* config, TListesElement* listes)
{
    // Keeps the configuration and the lists. ChargeChoix builds offers from them, and
    // SauveAsservissement checks the messages against the configuration.
    langue_ = TextTable::ClampLanguage(langue);
    config_ = config;
    listes_ = listes;
    Textes.Resize(4);
    Textes.Set(DescGraphique, QStringLiteral("Représentation graphique"));
    Textes.Set(DescTextuelle, QStringLiteral("Description"));
    Textes.Set(NonUtilisee, QStringLiteral("Non utilisée"));
    Textes.Set(SansImage, QStringLiteral("Pas d'image associée"));
    Textes.Set(SansImage, 0, QStringLiteral("Aucune image n'est associée à ce contrôle"));
    // nonUtilisee_ is the text of every combo's first entry, and it is also compared when deciding
    // whether to refill a combo.
    nonUtilisee_ = Textes.Get(NonUtilisee, langue_);
    AppliqueTextes();
}

void TAsserGenerique::AppliqueTextes()
{
    // Titles are found by name, so before the controls exist these calls do nothing.
    if (auto* l = findChild<QLabel*>(QStringLiteral("TxtDescGraphique")))
        l->setText(Textes.Get(DescGraphique, langue_));
    if (auto* l = findChild<QLabel*>(QStringLiteral("TxtDescTextuelle")))
        l->setText(Textes.Get(DescTextuelle, langue_));
}

QComboBox* TAsserGenerique::Combo(const QString& nom) const
{
    // Returns null when no row with that name was built.
    return findChild<QComboBox*>(nom);
}

void TAsserGenerique::AffichePrevisualisation()
{
    // A movie beside the definition cannot be played here: the page shows the animation
    // and the text of an interlock without one.
    const QString anim = ProgramFile("Images\\Environment\\NoGifAsser.gif");
    // The page asks for the animation only once it has none. An invalid movie is not kept, so the
    // next showing tries again.
    if (animation_ == nullptr && QFile::exists(anim)) {
        std::shared_ptr<TAnimationPartagee> a = TAnimationPartagee::Pour(anim);
        if (a->Film()->isValid()) {
            animation_ = std::move(a);
            GifAnimation->setMovie(animation_->Film());
            // If the page is already visible, no showEvent will follow, so the page adds itself to
            // the count here.
            if (isVisible() && !animationVue_) {
                animationVue_ = true;
                animation_->Montree();
            }
        }
    }
    GifAnimation->show();
    LblNoGifFile->setText(Textes.Get(SansImage, langue_));
    LblNoGifFile->show();
    LblNoGifFile->raise();
}

void TAsserGenerique::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // animationVue_ ensures each page is counted at most once, however many show and hide events
    // it receives.
    if (animation_ != nullptr && !animationVue_) {
        animationVue_ = true;
        animation_->Montree();
    }
}

void TAsserGenerique::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (animation_ != nullptr && animationVue_) {
        animationVue_ = false;
        animation_->Cachee();
    }
}

void TAsserGenerique::DiffereAsservissement(TPl_Asservissement* a)
{
    asservissement_ = a;
    // The page stays empty until Construit; a null interlock leaves nothing deferred.
    differee_ = a != nullptr;
}

void TAsserGenerique::Construit()
{
    if (!differee_)
        return;
    // The deferral is cleared first, so one deferral builds the page only once.
    differee_ = false;
    // Controls added to a page on screen would stay hidden: the page is built out of sight.
    const bool visible = isVisible();
    if (visible)
        hide();
    AfficheAsservissement(asservissement_);
    if (visible)
        show();
}

void TAsserGenerique::AfficheAsservissement(TPl_Asservissement* a, TOffresPages* offres)
{
    differee_ = false;
    asservissement_ = a;
    if (a == nullptr)
        return;
    ConstruitControles();
    AffichePrevisualisation();
    AssDescription->setText(DepuisModele(a->Description));
    // A wrapped label left to size itself picks a narrow column; it keeps the box's width
    // and takes the height of the wrapped text.
    const int largeur = AssDescription->maximumWidth();
    AssDescription->resize(largeur, AssDescription->heightForWidth(largeur));

    // Row n puts its combo at y 25n+5 and its label 4 px lower, and the content grows to at least
    // 25n+30. Example: n 3 places the combo at y 80 and makes the content at least 105 tall.
    auto ligne = [&](QWidget* parent, const QString& prefixe, int n, int largeur) {
        auto* l = new QLabel(prefixe + QLatin1Char('.') + QString::number(n), parent);
        l->setObjectName(prefixe + QLatin1Char('_') + QString::number(n));
        l->setGeometry(0, 25 * n + 9, 28, 16);
        auto* c = new QComboBox(parent);
        c->setObjectName(QStringLiteral("COMBO_") + prefixe + QLatin1Char('_') + QString::number(n));
        c->setGeometry(25, 25 * n + 5, largeur, 21);
        c->setEditable(false);
        parent->setMinimumHeight(std::max(parent->minimumHeight(), 25 * n + 30));
        parent->resize(parent->width(), std::max(parent->height(), 25 * n + 30));
    };
    // Inputs (1) come first, then outputs (0).
    for (int entree : {1, 0}) {
        const int nb = entree != 0 ? a->NbEntrees : a->NbSorties;
        std::vector<int>& lignes = entree != 0 ? entrees_ : sorties_;
        for (int n = 0; n < nb; ++n) {
            // An absent binding gets no row, so the row numbers can skip values.
            if (a->GetAssInOut(entree, n) == nullptr)
                continue;
            ligne(entree != 0 ? ScrollBoxIn : ScrollBoxOut, Cle(entree), n, 140);
            // An empty list record is made here; ChargeChoixInOut fills it.
            listesInOut_.try_emplace({entree, n});
            lignes.push_back(n);
        }
    }
    for (int n = 0; n < a->NbMessages; ++n) {
        if (a->GetAssMess(n) == nullptr)
            continue;
        ligne(ScrollBoxMess, QStringLiteral("M"), n, 160);
        messages_.push_back(n);
    }
    ChargeChoix(offres);
}

void TAsserGenerique::ChargeChoixInOut(int entree, int n, TOffresPages& offres)
{
    QComboBox* combo = Combo(QStringLiteral("COMBO_") + Cle(entree) + QLatin1Char('_') + QString::number(n));
    auto liste = listesInOut_.find({entree, n});
    const TAssInOut* b = asservissement_->GetAssInOut(entree, n);
    if (combo == nullptr || liste == listesInOut_.end() || b == nullptr)
        return;
    // Without its selection list (or a configuration) the row still offers the none entry.
    std::shared_ptr<const TOffresPages::Entrees> offre = offres.EntreesDeListe(b->GetIdListe());
    // The none text goes through the model's text form and back, as the offered labels do.
    const QString premier = DepuisModele(VersModele(nonUtilisee_));
    ListeInOut& l = liste->second;
    // A combo whose first entry and offered texts match what it already holds is not cleared, so
    // its entries are not rebuilt.
    const bool inchangee = l.offre != nullptr && l.premier == premier
                           && (l.offre == offre || l.offre->textes == offre->textes);
    l.premier = premier;
    l.offre = offre;
    if (!inchangee) {
        combo->clear();
        combo->addItem(premier);
        combo->addItems(offre->textes);
    }
    // The none entry stands for module 255 at position 255; otherwise the first entry on
    // the binding's connection.
    int choisi = -1;
    if (b->GetModule() == 255 && b->GetPosition() == 255) {
        choisi = 0;
    } else {
        const auto& liaisons = offre->liaisons;
        // The first entry with the binding's module and position wins, shifted by one for the none
        // entry. Example: with links (3,0) and (3,1), module 3 at position 1 selects index 2.
        const auto it = std::find(liaisons.begin(), liaisons.end(), std::pair(b->GetModule(), b->GetPosition()));
        if (it != liaisons.end())
            choisi = 1 + static_cast<int>(it - liaisons.begin());
    }
    if (choisi < 0 || choisi >= combo->count())
        choisi = combo->findText(nonUtilisee_);
    combo->setCurrentIndex(choisi);
}

// Each entry carries its message number, so a binding is found and kept by number even
// when two messages bear the same name.
void TAsserGenerique::ChargeChoixMessage(int n, TOffresPages& offres)
{
    QComboBox* combo = Combo(QStringLiteral("COMBO_M_") + QString::number(n));
    const TAssMess* b = asservissement_->GetAssMess(n);
    if (combo == nullptr || b == nullptr)
        return;
    std::shared_ptr<const TOffresPages::Messages> offre = offres.MessagesSysteme();
    // A record is created on first use for each message row.
    ListeMessages& l = listesMessages_[n];
    const bool inchangee = l.offre != nullptr && l.premier == nonUtilisee_
                           && (l.offre == offre || (l.offre->numeros == offre->numeros && l.offre->textes == offre->textes));
    l.premier = nonUtilisee_;
    l.offre = offre;
    if (!inchangee) {
        combo->clear();
        combo->addItem(nonUtilisee_, kAucunMessage);
        for (std::size_t k = 0; k < offre->numeros.size(); ++k)
            combo->addItem(offre->textes.at(static_cast<qsizetype>(k)), offre->numeros[k]);
    }
    // Index 0 is the none entry; a message no longer offered also shows as none.
    int choisi = 0;
    if (b->GetMess() != kAucunMessage) {
        const auto& numeros = offre->numeros;
        const auto it = std::find(numeros.begin(), numeros.end(), static_cast<int>(b->GetMess()));
        if (it != numeros.end())
            choisi = 1 + static_cast<int>(it - numeros.begin());
    }
    combo->setCurrentIndex(choisi);
}

void TAsserGenerique::ChargeChoix(TOffresPages* offres)
{
    if (asservissement_ == nullptr)
        return;
    std::optional<TOffresPages> propres;
    // An offer made for another configuration or other lists is not used; a local one serves this
    // call. The rows keep shared_ptrs to its lists, so saving can still map indexes after the
    // local offer is gone.
    if (offres == nullptr || !offres->Pour(config_, listes_))
        offres = &propres.emplace(config_, listes_);
    for (int n : entrees_)
        ChargeChoixInOut(1, n, *offres);
    for (int n : sorties_)
        ChargeChoixInOut(0, n, *offres);
    for (int n : messages_)
        ChargeChoixMessage(n, *offres);
}

void TAsserGenerique::SauveAsservissement(TPl_Asservissement* a)
{
    if (a == nullptr)
        return;
    // A page never shown has nothing of its own to write: the model holds the bindings.
    if (differee_)
        return;
    for (int entree : {1, 0}) {
        for (int n : entree != 0 ? entrees_ : sorties_) {
            QComboBox* combo = Combo(QStringLiteral("COMBO_") + Cle(entree) + QLatin1Char('_') + QString::number(n));
            auto liste = listesInOut_.find({entree, n});
            TAssInOut* b = a->GetAssInOut(entree, n);
            if (combo == nullptr || liste == listesInOut_.end() || b == nullptr)
                continue;
            // Entry 0 stands for none; an entry past the offer binds to nothing too.
            const TOffresPages::Entrees* offre = liste->second.offre.get();
            // Index minus one because of the none entry. Example: combo index 2 maps to
            // liaisons[1].
            const int i = combo->currentIndex() - 1;
            const bool liee = offre != nullptr && i >= 0 && i < static_cast<int>(offre->liaisons.size());
            b->SetModule(liee ? offre->liaisons[static_cast<std::size_t>(i)].first : 255);
            b->SetPosition(liee ? offre->liaisons[static_cast<std::size_t>(i)].second : 255);
        }
    }
    for (int n : messages_) {
        QComboBox* combo = Combo(QStringLiteral("COMBO_M_") + QString::number(n));
        TAssMess* b = a->GetAssMess(n);
        if (combo == nullptr || b == nullptr)
            continue;
        // A message removed since the lists were filled is no longer a binding.
        bool ok = false;
        // The number is kept only while the configuration still offers it to interlocks; otherwise
        // 255 is written.
        const int numero = combo->currentData().toInt(&ok);
        const bool existe = ok && config_ != nullptr && config_->Messages != nullptr
                            && config_->Messages->OffertAuxAsservissements(numero);
        b->SetMess(existe ? numero : kAucunMessage);
    }
}

QLabel* CreeTexteSansImage(QWidget* parent, const QRect& place)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QStringLiteral("LblNoGifFile"));
    l->setGeometry(place);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    QFont gras = l->font();
    gras.setBold(true);
    gras.setPixelSize(24);
    l->setFont(gras);
    QPalette bleu = l->palette();
    bleu.setColor(QPalette::WindowText, QColor(158, 168, 199));
    l->setPalette(bleu);
    l->hide();
    return l;
}
