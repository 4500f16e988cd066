#include "App_dlg_asservgenerique.h"

#include "Pl_Asservissement.h"
#include "Pl_Config.h"
#include "Pl_Listes.h"
#include "TextCodec.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QScrollArea>

namespace {
QString DepuisModele(const std::string& t) { return QString::fromStdString(TextCodec::Cp1252ToUtf8(t)); }
std::string VersModele(const QString& t) { return TextCodec::Utf8ToCp1252(t.toStdString()); }
constexpr int kMaxMessages = 40;
constexpr int kMaxLongueurMessage = 16;
} // namespace

TAsserGenerique::TAsserGenerique(QWidget* owner)
    : QWidget(owner)
    , listesChoix_(std::make_unique<TListesElement>())
{
    resize(765, 668);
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

    auto* zoneDesc = new QScrollArea(this);
    zoneDesc->setObjectName(QStringLiteral("ScrollBox1"));
    zoneDesc->setGeometry(5, 519, 741, 130);
    AssDescription = new QLabel;
    AssDescription->setObjectName(QStringLiteral("AssDescription"));
    AssDescription->setWordWrap(true);
    AssDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AssDescription->setMaximumWidth(721);
    zoneDesc->setWidget(AssDescription);
}

TAsserGenerique::~TAsserGenerique() = default;

void TAsserGenerique::InitTextes(int langue, TConfig_Etendu* config, TListesElement* listes)
{
    langue_ = langue;
    config_ = config;
    listes_ = listes;
    findChild<QLabel*>(QStringLiteral("TxtDescGraphique"))->setText(QStringLiteral("Représentation graphique"));
    findChild<QLabel*>(QStringLiteral("TxtDescTextuelle"))->setText(QStringLiteral("Description"));
    nonUtilisee_ = QStringLiteral("Non utilisée");
}

QComboBox* TAsserGenerique::Combo(const QString& nom) const
{
    return findChild<QComboBox*>(nom);
}

void TAsserGenerique::AfficheAsservissement(TPl_Asservissement* a)
{
    asservissement_ = a;
    if (a == nullptr)
        return;
    AssDescription->setText(DepuisModele(a->Description));
    // A wrapped label left to size itself picks a narrow column; it keeps the box's width
    // and takes the height of the wrapped text.
    const int largeur = AssDescription->maximumWidth();
    AssDescription->resize(largeur, AssDescription->heightForWidth(largeur));

    auto ligne = [&](QWidget* parent, const QString& prefixe, const QString& texte, int n, int largeur) {
        auto* l = new QLabel(texte + QString::number(n), parent);
        l->setObjectName(prefixe + QLatin1Char('_') + QString::number(n));
        l->setGeometry(0, 25 * n + 9, 28, 16);
        auto* c = new QComboBox(parent);
        c->setObjectName(QStringLiteral("COMBO_") + prefixe + QLatin1Char('_') + QString::number(n));
        c->setGeometry(25, 25 * n + 5, largeur, 21);
        c->setEditable(false);
        parent->setMinimumHeight(std::max(parent->minimumHeight(), 25 * n + 30));
        parent->resize(parent->width(), std::max(parent->height(), 25 * n + 30));
    };
    for (int n = 0; n < a->NbEntrees; ++n) {
        if (a->GetAssInOut(1, n) == nullptr)
            continue;
        ligne(ScrollBoxIn, QStringLiteral("I"), QStringLiteral("I."), n, 140);
        Component::Create<TListe>(listesChoix_.get(), "Liste_I_" + std::to_string(n));
        nbEntrees_ = n + 1;
    }
    for (int n = 0; n < a->NbSorties; ++n) {
        if (a->GetAssInOut(0, n) == nullptr)
            continue;
        ligne(ScrollBoxOut, QStringLiteral("O"), QStringLiteral("O."), n, 140);
        Component::Create<TListe>(listesChoix_.get(), "Liste_O_" + std::to_string(n));
        nbSorties_ = n + 1;
    }
    for (int n = 0; n < a->NbMessages; ++n) {
        ligne(ScrollBoxMess, QStringLiteral("M"), QStringLiteral("M."), n, 160);
        nbMessages_ = n + 1;
    }
    ChargeChoix();
}

void TAsserGenerique::ChargeChoixInOut(int entree, int n)
{
    const QString k = entree != 0 ? QStringLiteral("I") : QStringLiteral("O");
    QComboBox* combo = Combo(QStringLiteral("COMBO_") + k + QLatin1Char('_') + QString::number(n));
    auto* choix = listesChoix_->Find<TListe>((entree != 0 ? "Liste_I_" : "Liste_O_") + std::to_string(n));
    const TAssInOut* b = asservissement_->GetAssInOut(entree, n);
    if (combo == nullptr || choix == nullptr || b == nullptr)
        return;
    choix->VideElements();
    const TListe* modele = listes_ != nullptr ? listes_->GetListeParId(b->GetIdListe()) : nullptr;
    if (modele != nullptr && config_ != nullptr)
        TListe::RemplitListeChoix(modele, config_, choix, VersModele(nonUtilisee_));
    combo->clear();
    for (const std::string& libelle : choix->GetLibellesElements())
        combo->addItem(DepuisModele(libelle));
    int choisi = -1;
    for (int m = 0; m < combo->count(); ++m) {
        const TElement* e = choix->GetElement(m);
        if (e != nullptr && e->GetIdModule() == b->GetModule() && e->GetPosition() == b->GetPosition()) {
            choisi = m;
            break;
        }
    }
    if (choisi < 0)
        choisi = combo->findText(nonUtilisee_);
    combo->setCurrentIndex(choisi);
}

void TAsserGenerique::ChargeChoixMessage(int n)
{
    QComboBox* combo = Combo(QStringLiteral("COMBO_M_") + QString::number(n));
    const TAssMess* b = asservissement_->GetAssMess(n);
    if (combo == nullptr)
        return;
    combo->clear();
    combo->addItem(nonUtilisee_);
    if (config_ != nullptr && config_->Messages != nullptr) {
        for (int k = 0; k < kMaxMessages; ++k) {
            const TMess* m = config_->Messages->GetMess(k);
            if (m != nullptr && m->GetMessage().size() <= kMaxLongueurMessage)
                combo->addItem(DepuisModele(m->GetUserName()));
        }
    }
    int choisi = 0;
    const TMess* lie = (b != nullptr && config_ != nullptr && config_->Messages != nullptr)
                           ? config_->Messages->GetMess(b->GetMess())
                           : nullptr;
    if (lie != nullptr) {
        const int i = combo->findText(DepuisModele(lie->GetUserName()));
        if (i > 0)
            choisi = i;
    }
    combo->setCurrentIndex(choisi);
}

void TAsserGenerique::ChargeChoix()
{
    if (asservissement_ == nullptr)
        return;
    for (int n = 0; n < nbEntrees_; ++n)
        ChargeChoixInOut(1, n);
    for (int n = 0; n < nbSorties_; ++n)
        ChargeChoixInOut(0, n);
    for (int n = 0; n < nbMessages_; ++n)
        ChargeChoixMessage(n);
}

void TAsserGenerique::SauveAsservissement(TPl_Asservissement* a)
{
    if (a == nullptr)
        return;
    for (int entree : {1, 0}) {
        const int nb = entree != 0 ? nbEntrees_ : nbSorties_;
        for (int n = 0; n < nb; ++n) {
            const QString k = entree != 0 ? QStringLiteral("I") : QStringLiteral("O");
            QComboBox* combo = Combo(QStringLiteral("COMBO_") + k + QLatin1Char('_') + QString::number(n));
            auto* choix = listesChoix_->Find<TListe>((entree != 0 ? "Liste_I_" : "Liste_O_") + std::to_string(n));
            TAssInOut* b = a->GetAssInOut(entree, n);
            if (combo == nullptr || choix == nullptr || b == nullptr)
                continue;
            const TElement* e = combo->currentIndex() >= 0 ? choix->GetElement(combo->currentIndex()) : nullptr;
            b->SetModule(e != nullptr ? e->GetIdModule() : 255);
            b->SetPosition(e != nullptr ? e->GetPosition() : 255);
        }
    }
    for (int n = 0; n < nbMessages_; ++n) {
        QComboBox* combo = Combo(QStringLiteral("COMBO_M_") + QString::number(n));
        TAssMess* b = a->GetAssMess(n);
        if (combo == nullptr || b == nullptr)
            continue;
        int numero = 255;
        if (combo->currentIndex() > 0 && config_ != nullptr && config_->Messages != nullptr) {
            const std::string texte = VersModele(combo->currentText());
            for (int k = 0; k < kMaxMessages; ++k) {
                const TMess* m = config_->Messages->GetMess(k);
                if (m != nullptr && m->GetUserName() == texte) {
                    numero = k;
                    break;
                }
            }
        }
        b->SetMess(numero);
    }
}
