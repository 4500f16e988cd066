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

#include <map>

namespace {

constexpr int kMaxMessages = TMessages::MaxMess;
constexpr int kAucunMessage = 255;

enum Ligne { DescGraphique, DescTextuelle, NonUtilisee, SansImage };

QString Cle(int entree) { return entree != 0 ? QStringLiteral("I") : QStringLiteral("O"); }
std::string NomListe(int entree, int n) { return (entree != 0 ? "Liste_I_" : "Liste_O_") + std::to_string(n); }

} // namespace

// ---- the shared animation ----

TAnimationPartagee::TAnimationPartagee(const QString& fichier)
    : film_(std::make_unique<QMovie>(fichier, QByteArray("gif")))
{
    // The first picture stands on the pages while the animation is still.
    if (film_->isValid())
        film_->jumpToFrame(0);
}

TAnimationPartagee::~TAnimationPartagee() = default;

std::shared_ptr<TAnimationPartagee> TAnimationPartagee::Pour(const QString& fichier)
{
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
    if (++montrees_ == 1 && film_->isValid() && film_->state() != QMovie::Running)
        film_->start();
}

void TAnimationPartagee::Cachee()
{
    if (montrees_ > 0 && --montrees_ == 0)
        film_->stop();
}

// ---- the page ----

TAsserGenerique::TAsserGenerique(QWidget* owner)
    : QWidget(owner)
{
    resize(765, 668);
}

// The controls are made by the first showing of an interlock, so that a page put off holds
// none of them.
void TAsserGenerique::ConstruitControles()
{
    if (GifAnimation != nullptr)
        return;
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    listesChoix_ = std::make_unique<TListesElement>();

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
    AppliqueTextes();
}

TAsserGenerique::~TAsserGenerique()
{
    if (animationVue_ && animation_ != nullptr)
        animation_->Cachee();
}

void TAsserGenerique::InitTextes(int langue, TConfig_Etendu* config, TListesElement* listes)
{
    langue_ = TextTable::ClampLanguage(langue);
    config_ = config;
    listes_ = listes;
    Textes.Resize(4);
    Textes.Set(DescGraphique, QStringLiteral("Représentation graphique"));
    Textes.Set(DescTextuelle, QStringLiteral("Description"));
    Textes.Set(NonUtilisee, QStringLiteral("Non utilisée"));
    Textes.Set(SansImage, QStringLiteral("Pas d'image associée"));
    Textes.Set(SansImage, 0, QStringLiteral("Aucune image n'est associée à ce contrôle"));
    nonUtilisee_ = Textes.Get(NonUtilisee, langue_);
    AppliqueTextes();
}

void TAsserGenerique::AppliqueTextes()
{
    if (auto* l = findChild<QLabel*>(QStringLiteral("TxtDescGraphique")))
        l->setText(Textes.Get(DescGraphique, langue_));
    if (auto* l = findChild<QLabel*>(QStringLiteral("TxtDescTextuelle")))
        l->setText(Textes.Get(DescTextuelle, langue_));
}

QComboBox* TAsserGenerique::Combo(const QString& nom) const
{
    return findChild<QComboBox*>(nom);
}

void TAsserGenerique::AffichePrevisualisation()
{
    // A movie beside the definition cannot be played here: the page shows the animation
    // and the text of an interlock without one.
    const QString anim = ProgramFile("Images\\Environment\\NoGifAsser.gif");
    if (animation_ == nullptr && QFile::exists(anim)) {
        std::shared_ptr<TAnimationPartagee> a = TAnimationPartagee::Pour(anim);
        if (a->Film()->isValid()) {
            animation_ = std::move(a);
            GifAnimation->setMovie(animation_->Film());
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
    differee_ = a != nullptr;
}

void TAsserGenerique::Construit()
{
    if (!differee_)
        return;
    differee_ = false;
    // Controls added to a page on screen would stay hidden: the page is built out of sight.
    const bool visible = isVisible();
    if (visible)
        hide();
    AfficheAsservissement(asservissement_);
    if (visible)
        show();
}

void TAsserGenerique::AfficheAsservissement(TPl_Asservissement* a)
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
    for (int entree : {1, 0}) {
        const int nb = entree != 0 ? a->NbEntrees : a->NbSorties;
        std::vector<int>& lignes = entree != 0 ? entrees_ : sorties_;
        for (int n = 0; n < nb; ++n) {
            if (a->GetAssInOut(entree, n) == nullptr)
                continue;
            ligne(entree != 0 ? ScrollBoxIn : ScrollBoxOut, Cle(entree), n, 140);
            Component::Create<TListe>(listesChoix_.get(), NomListe(entree, n));
            lignes.push_back(n);
        }
    }
    for (int n = 0; n < a->NbMessages; ++n) {
        if (a->GetAssMess(n) == nullptr)
            continue;
        ligne(ScrollBoxMess, QStringLiteral("M"), n, 160);
        messages_.push_back(n);
    }
    ChargeChoix();
}

void TAsserGenerique::ChargeChoixInOut(int entree, int n)
{
    QComboBox* combo = Combo(QStringLiteral("COMBO_") + Cle(entree) + QLatin1Char('_') + QString::number(n));
    auto* choix = listesChoix_->Find<TListe>(NomListe(entree, n));
    const TAssInOut* b = asservissement_->GetAssInOut(entree, n);
    if (combo == nullptr || choix == nullptr || b == nullptr)
        return;
    choix->VideElements();
    // Without its selection list (or a configuration) the row still offers the none entry.
    const TListe* modele = listes_ != nullptr ? listes_->GetListeParId(b->GetIdListe()) : nullptr;
    TListe::RemplitListeChoix(modele, config_, choix, VersModele(nonUtilisee_));
    combo->clear();
    for (const std::string& libelle : choix->GetLibellesElements())
        combo->addItem(DepuisModele(libelle));
    int choisi = choix->NumeroElement(b->GetModule(), b->GetPosition());
    if (choisi < 0 || choisi >= combo->count())
        choisi = combo->findText(nonUtilisee_);
    combo->setCurrentIndex(choisi);
}

// Each entry carries its message number, so a binding is found and kept by number even
// when two messages bear the same name.
void TAsserGenerique::ChargeChoixMessage(int n)
{
    QComboBox* combo = Combo(QStringLiteral("COMBO_M_") + QString::number(n));
    const TAssMess* b = asservissement_->GetAssMess(n);
    if (combo == nullptr || b == nullptr)
        return;
    combo->clear();
    combo->addItem(nonUtilisee_, kAucunMessage);
    const TMessages* messages = config_ != nullptr ? config_->Messages : nullptr;
    for (int k = 0; messages != nullptr && k < kMaxMessages; ++k) {
        if (messages->OffertAuxAsservissements(k))
            combo->addItem(DepuisModele(messages->GetMess(k)->GetUserName()), k);
    }
    const int choisi = b->GetMess() != kAucunMessage ? combo->findData(static_cast<int>(b->GetMess())) : -1;
    combo->setCurrentIndex(choisi > 0 ? choisi : 0);
}

void TAsserGenerique::ChargeChoix()
{
    if (asservissement_ == nullptr)
        return;
    for (int n : entrees_)
        ChargeChoixInOut(1, n);
    for (int n : sorties_)
        ChargeChoixInOut(0, n);
    for (int n : messages_)
        ChargeChoixMessage(n);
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
            auto* choix = listesChoix_->Find<TListe>(NomListe(entree, n));
            TAssInOut* b = a->GetAssInOut(entree, n);
            if (combo == nullptr || choix == nullptr || b == nullptr)
                continue;
            const TElement* e = combo->currentIndex() >= 0 ? choix->GetElement(combo->currentIndex()) : nullptr;
            b->SetModule(e != nullptr ? e->GetIdModule() : 255);
            b->SetPosition(e != nullptr ? e->GetPosition() : 255);
        }
    }
    for (int n : messages_) {
        QComboBox* combo = Combo(QStringLiteral("COMBO_M_") + QString::number(n));
        TAssMess* b = a->GetAssMess(n);
        if (combo == nullptr || b == nullptr)
            continue;
        // A message removed since the lists were filled is no longer a binding.
        bool ok = false;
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
