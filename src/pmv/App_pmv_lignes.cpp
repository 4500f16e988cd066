/*
 * Builds the 128 message rows inside a scroll container and checks whether each message fits the
 * panel. Construit creates every control once, naming each text edit TXT_MSG_<k>_<row> and each
 * mode list COMBO_MSG_<row>; the change handlers recover the row and text number from those names,
 * not from stored pointers. A change cascades: the mode handler re-runs the first text's handler,
 * which enables the next text and re-runs that text's handler. Each text handler ends in
 * VerifieMessage, which measures the text, may cut it on the page, and sets the row's conformity
 * label. largeurs_ caches each text's last measured widths, so a row's state covers all three
 * texts.
 */
#include "App_pmv_lignes.h"

#include "ModelText.h"

#include "NameValidator.h"
#include "Pl_ModPui.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>

#include <algorithm>

namespace {

// Columns of the characters 0x20 to 0x7D on the panel, narrow and wide.
constexpr unsigned char kEtroit[94] = {
    4, 1, 3, 5, 5, 5, 5, 1, 3, 3, 5, 5, 1, 4, 1, 5, // 0x20
    4, 3, 4, 4, 4, 4, 4, 4, 4, 4, 1, 2, 4, 4, 4, 5, // 0x30
    5, 4, 4, 3, 4, 3, 3, 4, 4, 3, 4, 4, 3, 5, 4, 4, // 0x40
    4, 4, 4, 4, 3, 4, 5, 5, 5, 5, 5, 3, 5, 3, 3, 4, // 0x50
    3, 4, 4, 3, 4, 4, 4, 4, 4, 3, 3, 4, 3, 5, 4, 4, // 0x60
    4, 4, 4, 4, 3, 4, 5, 5, 5, 4, 5, 3, 1, 3,       // 0x70
};
constexpr unsigned char kLarge[94] = {
    5, 1, 3, 5, 5, 5, 5, 2, 3, 3, 5, 5, 2, 5, 2, 5, // 0x20
    5, 3, 5, 5, 5, 5, 5, 5, 5, 5, 3, 3, 4, 5, 4, 5, // 0x30
    5, 5, 5, 5, 5, 5, 5, 5, 5, 3, 5, 5, 5, 5, 5, 5, // 0x40
    5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 3, 5, 3, 5, 5, // 0x50
    3, 5, 5, 5, 5, 5, 5, 5, 5, 3, 3, 4, 3, 5, 5, 5, // 0x60
    5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 5, 3, 1, 3,       // 0x70
};
// Width given to any character outside 0x20 to 0x7D, in both tables.
constexpr int kLePlusLarge = 5;

// Label colours of the states: conforming, non-conforming in the editor, and non-conforming on the
// page or too long (see Affiche).
const QColor kVert(0, 128, 0);
const QColor kBleu(0, 0, 255);
const QColor kRouge(255, 0, 0);

QLabel* Etiquette(QWidget* parent, const QString& nom, int x, int y, int l, int h)
{
    auto* e = new QLabel(parent);
    e->setObjectName(nom);
    e->setGeometry(x, y, l, h);
    return e;
}

// Swallows the backspace key press before the edit sees it; every other event, other keys
// included, goes on to the edit.
class FiltreRetourArriere : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Backspace)
            return true;
        return QObject::eventFilter(o, e);
    }
};

} // namespace

void BloqueRetourArriere(QLineEdit* edit)
{
    // The filter is parented to the edit, so it is deleted with it; a null edit is ignored.
    if (edit != nullptr)
        edit->installEventFilter(new FiltreRetourArriere(edit));
}

TLignesPmv::TLignesPmv(Fenetre fenetre, QWidget* conteneur, QObject* parent)
    : QObject(parent), fenetre_(fenetre), conteneur_(conteneur)
{
    // Every row starts in Cache until its first check; EtatMessage reads these.
    etats_.fill(Etat::Cache);
}

int TLignesPmv::LargeurCaractere(QChar c, bool large)
{
    const char16_t u = c.unicode();
    // Index u - 0x20 runs from 0 to 93, the 94 entries of each table; anything below the space or
    // above 0x7D, non-Latin characters included, counts as kLePlusLarge columns.
    if (u < 0x20 || u > 0x7D)
        return kLePlusLarge;
    return (large ? kLarge : kEtroit)[u - 0x20];
}

int TLignesPmv::Largeur(const QString& texte, bool large)
{
    if (texte.isEmpty())
        return 0;
    // Starts from the blank columns between characters, one fewer than the character count: three
    // characters 4, 5 and 3 columns wide give 2 + 4 + 5 + 3 = 14. The early return keeps an empty
    // text at 0 rather than -1.
    int somme = static_cast<int>(texte.size()) - 1;
    for (QChar c : texte)
        somme += LargeurCaractere(c, large);
    return somme;
}

bool TLignesPmv::MsgKeyPress(QChar c)
{
    // Code 8 is the backspace character, let through so the user can delete; everything else goes
    // by NameValidator's panel-character rule.
    return c.unicode() == 8 || NameValidator::IsAllowed(NameValidator::Rule::PanelChars, c);
}

void TLignesPmv::Construit(const Textes& textes)
{
    // Runs once: a second call keeps the first rows and the first texts.
    if (construites_)
        return;
    textes_ = textes;
    QFont gras = conteneur_->font();
    gras.setBold(true);
    for (int i = 0; i < NbMessages; ++i) {
        Ligne& l = lignes_[i];
        const QString n = QString::number(i);
        // Rows are stacked HauteurLigne (25) pixels apart: row 10 starts at y = 250.
        const int y = HauteurLigne * i;
        l.titre = Etiquette(conteneur_, QStringLiteral("LBL_TITRE_MSG_") + n, 5, y + 4, 85, 13);
        l.titre->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Title reads as titre, the row counted from 0, then separateur.
        l.titre->setText(textes.titre + n + textes.separateur);

        l.mode = new QComboBox(conteneur_);
        l.mode->setObjectName(QStringLiteral("COMBO_MSG_") + n);
        l.mode->setGeometry(95, y, 76, 21);
        l.mode->addItems({textes.fixe, textes.clignotant, textes.chaine});
        l.mode->setCurrentIndex(0);

        for (int k = 0; k < NbTextes; ++k) {
            auto* t = new QLineEdit(conteneur_);
            // The name carries the text number first, then the row (row 3's second text is
            // TXT_MSG_2_3); TrouveTexte parses exactly this shape, so a rename must change both.
            t->setObjectName(QStringLiteral("TXT_MSG_%1_%2").arg(k + 1).arg(i));
            t->setGeometry(185 + 110 * k, y, 81, 21);
            // Enabled: black on white; disabled: grey on a light grey-blue, content kept.
            QPalette p = t->palette();
            p.setColor(QPalette::Active, QPalette::Base, Qt::white);
            p.setColor(QPalette::Inactive, QPalette::Base, Qt::white);
            p.setColor(QPalette::Active, QPalette::Text, Qt::black);
            p.setColor(QPalette::Inactive, QPalette::Text, Qt::black);
            p.setColor(QPalette::Disabled, QPalette::Base, QColor(216, 218, 224));
            p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
            t->setPalette(p);
            // Limits input to panel characters and LongueurTexte (16) characters; the page lowers
            // this limit later through FixeLimite.
            t->setValidator(new NameValidator(NameValidator::Rule::PanelChars, LongueurTexte, t));
            l.textes[k] = t;
            if (k < 2) {
                // Only two chain labels per row: the first stands before text 2, the second before
                // text 3, which is why Active indexes them with k - 2.
                l.chaines[k] = Etiquette(conteneur_, QStringLiteral("LBL_CHAINE_%1_%2_").arg(k + 1).arg(k + 2) + n,
                                         275 + 110 * k, y + 4, 12, 13);
                l.chaines[k]->setText(QStringLiteral("-->"));
            }
        }
        l.conformite = Etiquette(conteneur_, QStringLiteral("LBL_MSG_CONF_") + n, 490, y + 4, 186, 13);
        l.conformite->setFont(gras);
        // Hidden until a check gives the row a state other than Cache.
        l.conformite->hide();

        // The combo is passed as the sender, so MajMessageMode finds the row by name as it does
        // for any other caller.
        connect(l.mode, &QComboBox::activated, this, [this, c = l.mode] { MajMessageMode(c); });
        for (QLineEdit* t : l.textes)
            connect(t, &QLineEdit::textChanged, this, [this, t] { MajMessageTexte(t); });
    }
    // Set before the mode handlers run: TrouveMode refuses every control while construites_ is
    // false, so earlier the loop below would do nothing. Each row is in mode Fixe, so the handler
    // disables texts 2 and 3.
    construites_ = true;
    for (int i = 0; i < NbMessages; ++i)
        MajMessageMode(lignes_[i].mode);
}

QComboBox* TLignesPmv::Mode(int i) const
{
    return (i >= 0 && i < NbMessages) ? lignes_[i].mode : nullptr;
}

QLineEdit* TLignesPmv::Texte(int i, int k) const
{
    // k is 1-based here, unlike the arrays; anything outside 1 to NbTextes or outside the rows
    // gives null.
    return (i >= 0 && i < NbMessages && k >= 1 && k <= NbTextes) ? lignes_[i].textes[k - 1] : nullptr;
}

QLabel* TLignesPmv::Chaine(int i, int k) const
{
    return (i >= 0 && i < NbMessages && k >= 1 && k <= 2) ? lignes_[i].chaines[k - 1] : nullptr;
}

QLabel* TLignesPmv::Conformite(int i) const
{
    return (i >= 0 && i < NbMessages) ? lignes_[i].conformite : nullptr;
}

int TLignesPmv::Limite(int i, int k) const
{
    QLineEdit* t = Texte(i, k);
    // 0 when the edit is missing or its validator is not a NameValidator.
    const auto* v = t != nullptr ? qobject_cast<const NameValidator*>(t->validator()) : nullptr;
    return v != nullptr ? v->MaxLength() : 0;
}

bool TLignesPmv::TrouveTexte(QObject* o, int& i, int& k) const
{
    auto* edit = qobject_cast<QLineEdit*>(o);
    if (edit == nullptr || !construites_)
        return false;
    // TXT_MSG_<k>_<i>
    const QString nom = edit->objectName();
    // At least 11 characters: the 8 of the prefix, one text digit, the underscore and one row
    // digit. Example: TXT_MSG_2_17 gives k = 2 and i = 17.
    if (!nom.startsWith(QLatin1String("TXT_MSG_")) || nom.size() < 11)
        return false;
    bool ok = false;
    k = nom.mid(8, 1).toInt(&ok);
    if (!ok || nom[9] != QLatin1Char('_'))
        return false;
    i = nom.mid(10).toInt(&ok);
    // The name alone is not enough: the edit found at (i, k) must be this very object, which
    // rejects other edits with a matching name and numbers outside the rows.
    return ok && Texte(i, k) == edit;
}

bool TLignesPmv::TrouveMode(QObject* o, int& i) const
{
    auto* combo = qobject_cast<QComboBox*>(o);
    if (combo == nullptr || !construites_)
        return false;
    const QString nom = combo->objectName();
    if (!nom.startsWith(QLatin1String("COMBO_MSG_")))
        return false;
    bool ok = false;
    // The row number is everything after the 10-character prefix.
    i = nom.mid(10).toInt(&ok);
    return ok && Mode(i) == combo;
}

bool TLignesPmv::Chainee(int i) const
{
    QComboBox* m = lignes_[i].mode;
    // The index check keeps an empty list (index -1) from matching a missing item (findText also
    // -1).
    return m->currentIndex() >= 0 && m->currentIndex() == m->findText(textes_.chaine);
}

void TLignesPmv::Active(int i, int k, bool on)
{
    // Text k (2 or 3) with the chain label in front of it.
    lignes_[i].textes[k - 1]->setEnabled(on);
    // The chain label of text k is chaines[k - 2], so k must be 2 or 3; disabling keeps the text's
    // content.
    lignes_[i].chaines[k - 2]->setEnabled(on);
}

bool TLignesPmv::Actif(int i, int k) const
{
    // Reads the widget's own disabled flag, not isEnabled(), so a disabled parent does not make
    // this text count as off.
    return !lignes_[i].textes[k - 1]->testAttribute(Qt::WA_Disabled);
}

void TLignesPmv::MajMessageMode(QObject* sender)
{
    int i = 0;
    if (!TrouveMode(sender, i))
        return;
    // In chain mode the first text's handler decides again, from the texts' contents, whether
    // texts 2 and 3 are enabled; the other modes switch both off.
    if (Chainee(i)) {
        MajMessageTexte(lignes_[i].textes[0]);
    } else {
        Active(i, 2, false);
        Active(i, 3, false);
    }
    if (Modifie)
        Modifie();
}

void TLignesPmv::MajMessageTexte(QObject* sender)
{
    int i = 0, k = 0;
    if (!TrouveTexte(sender, i, k))
        return;
    Ligne& l = lignes_[i];
    if (k == 1) {
        if (Chainee(i)) {
            // Text 2 is usable only while text 1 holds something; the call on text 2 then passes
            // the decision on to text 3.
            Active(i, 2, !l.textes[0]->text().isEmpty());
            MajMessageTexte(l.textes[1]);
        }
    } else if (k == 2) {
        // Text 3 needs text 2 non-empty and text 2 itself enabled, so clearing text 1 switches off
        // both following texts even when they hold text.
        Active(i, 3, !l.textes[1]->text().isEmpty() && Actif(i, 2));
    }
    // Every text handler, the nested ones included, ends with a check and a Modifie call, so one
    // edit of text 1 in chain mode runs both twice.
    VerifieMessage(l.textes[k - 1]);
    if (Modifie)
        Modifie();
}

void TLignesPmv::RelieParametres(QLineEdit* nbCartes, QRadioButton* matriceContinue, QRadioButton* matriceStd)
{
    nbCartes_ = nbCartes;
    matriceContinue_ = matriceContinue;
    matriceStd_ = matriceStd;
}

int TLignesPmv::NbCartesSaisi() const
{
    if (nbCartes_ == nullptr)
        return -1;
    bool ok = false;
    const int n = nbCartes_->text().toInt(&ok);
    // A negative entry reads as 0 cards; text that is no number reads as -1.
    return ok ? std::max(0, n) : -1;
}

void TLignesPmv::ChargePanneau(const TModPui& module)
{
    unsigned char cartes = 0, matrice = 0;
    // The card count and the matrix are only written when the module has panel parameters and the
    // card field is linked.
    if (module.GetParamPmv(cartes, matrice) && nbCartes_ != nullptr) {
        nbCartes_->setText(QString::number(cartes));
        (matrice == 1 ? matriceStd_ : matriceContinue_)->setChecked(true);
    }
    if (const TParamPmv* panneau = module.GetObjetParamPmv())
        for (int i = 0; i < NbMessages; ++i)
            if (const TMessPmv* m = panneau->GetMessPmv(static_cast<unsigned char>(i)))
                ChargeMessage(i, *m);
}

void TLignesPmv::SauveMessages(TModPui& module) const
{
    if (TParamPmv* panneau = module.GetObjetParamPmv())
        for (int i = 0; i < NbMessages; ++i)
            SauveMessage(i, *panneau);
}

int TLignesPmv::LitNbCartes() const
{
    const int n = NbCartesSaisi();
    // The field is kept between 1 and 12; while it holds no number the default stands in.
    const int cartes = n < 0 ? NbCartesDefaut : n;
    // Card count held to one byte: a typed 300 counts as 255.
    return std::clamp(cartes, 0, 255);
}

void TLignesPmv::FixeLimite(QLineEdit* edit, int limite)
{
    // validator() hands back a const pointer; the cast lets the limit change on the validator the
    // edit holds. A negative limit becomes 0.
    if (auto* v = qobject_cast<NameValidator*>(const_cast<QValidator*>(edit->validator())))
        v->SetMaxLength(std::max(0, limite));
}

void TLignesPmv::Coupe(QLineEdit* edit, const QString& garde)
{
    // Through the change handler, as a user's edit: the shortened text is checked in turn.
    SetTextKept(edit, garde);
    // Cursor after the kept text, so typing goes on at its end.
    edit->setCursorPosition(static_cast<int>(garde.size()));
}

bool TLignesPmv::VerifieMessage(QObject* o)
{
    int i = 0, k = 0;
    if (!TrouveTexte(o, i, k))
        return false;
    auto* edit = static_cast<QLineEdit*>(o);
    const bool page = fenetre_ == Fenetre::Page;
    const int cartes = LitNbCartes();
    auto mesure = [&] {
        const QString t = edit->text();
        // Widths are stored capped at 255 so they fit the byte cache; the row's state below reads
        // this cache for all three texts.
        largeurs_[i][k - 1][0] = static_cast<unsigned char>(std::min(255, Largeur(t, false)));
        largeurs_[i][k - 1][1] = static_cast<unsigned char>(std::min(255, Largeur(t, true)));
    };
    mesure();

    Etat etat = Etat::Cache;
    // Without a linked matrix button the check behaves as for a continuous matrix.
    const bool continue_ = matriceContinue_ == nullptr || matriceContinue_->isChecked();
    if (continue_) {
        // Five columns per card, kept to 8 bits: 12 cards give 60 columns, 60 cards give 300 &
        // 0xFF = 44.
        const int colonnes = (cartes * 5) & 0xFF;
        if (page) {
            const QString t = edit->text();
            // The narrow width decides the cut; a text exactly as wide as the columns also enters
            // here, only to get its limit fixed.
            if (Largeur(t, false) >= colonnes) {
                // The longest start of the text that the columns hold (never a negative length).
                int garde = static_cast<int>(t.size());
                // With 10 columns, a text whose first four characters measure 10 and whose first
                // five measure 13 keeps 4; garde stops at 0 when even one character is too wide.
                while (garde > 0 && Largeur(t.left(garde), false) > colonnes)
                    --garde;
                if (coupe_ && garde < t.size())
                    Coupe(edit, t.left(garde));
                // A text that fills the columns takes no more characters.
                const QString reste = edit->text();
                // A text that now fills the columns gets its current length as limit, so the
                // validator refuses further characters; a narrower text gets the full 16 back.
                FixeLimite(edit, Largeur(reste, false) >= colonnes ? static_cast<int>(reste.size()) : LongueurTexte);
                // Measured again because the cut may have changed the text.
                mesure();
            } else {
                FixeLimite(edit, LongueurTexte);
            }
        }
        // The state uses the widest of the three texts, narrow and wide widths taken separately.
        int maxN = 0, maxW = 0;
        for (const auto& paire : largeurs_[i]) {
            maxN = std::max<int>(maxN, paire[0]);
            maxW = std::max<int>(maxW, paire[1]);
        }
        // Order of the tests: all empty hides the label; fitting even in wide characters conforms;
        // fitting only in narrow ones is non-conforming; anything else is too long. With 10
        // columns, narrow 9 and wide 11 give NonConforme, narrow 11 gives TropLong.
        if (maxN == 0 && maxW == 0)
            etat = Etat::Cache;
        else if (maxW < colonnes)
            etat = Etat::Conforme;
        else if (maxN <= colonnes)
            etat = Etat::NonConforme;
        else
            etat = Etat::TropLong;
    } else {
        if (page) {
            // Standard matrix: one character per card, so the limit is the card count itself, and
            // 0 cards allow no character.
            FixeLimite(edit, cartes);
            const QString t = edit->text();
            if (coupe_ && t.size() > cartes)
                Coupe(edit, t.left(cartes));
            mesure();
        }
        // Longest of the three texts in characters, enabled or not.
        int longueur = 0;
        for (QLineEdit* t : lignes_[i].textes)
            longueur = std::max(longueur, static_cast<int>(t->text().size()));
        // Example: 3 cards and a longest text of 4 characters give TropLong; 3 characters or fewer
        // conform.
        if (longueur == 0)
            etat = Etat::Cache;
        else if (cartes < longueur)
            etat = Etat::TropLong;
        else
            etat = Etat::Conforme;
    }
    Affiche(i, etat);
    // Only TropLong counts as failure; NonConforme returns false.
    return etat == Etat::TropLong;
}

void TLignesPmv::Affiche(int i, Etat etat)
{
    etats_[i] = etat;
    QLabel* l = lignes_[i].conformite;
    if (etat == Etat::Cache) {
        l->hide();
        return;
    }
    QString texte;
    QColor couleur;
    switch (etat) {
    case Etat::Conforme: texte = textes_.conforme; couleur = kVert; break;
    case Etat::NonConforme:
        texte = textes_.nonConforme;
        // NonConforme is red on the page but blue in the editor; the other states have one colour
        // each.
        couleur = fenetre_ == Fenetre::Page ? kRouge : kBleu;
        break;
    case Etat::TropLong: texte = textes_.tropLong; couleur = kRouge; break;
    case Etat::Cache: break;
    }
    // Text and palette are only set when they differ, so a repeated check with the same state
    // changes nothing on the label.
    if (l->text() != texte)
        l->setText(texte);
    QPalette p = l->palette();
    if (p.color(QPalette::WindowText) != couleur) {
        p.setColor(QPalette::WindowText, couleur);
        l->setPalette(p);
    }
    l->show();
}

bool TLignesPmv::VerifieTousMessages()
{
    bool tropLong = false;
    // The check is written before the ||, so every text is checked even after a too-long message
    // has been found; swapping the operands would skip the rest.
    for (int i = 0; i < NbMessages && construites_; ++i)
        for (QLineEdit* t : lignes_[i].textes)
            tropLong = VerifieMessage(t) || tropLong;
    return tropLong;
}

bool TLignesPmv::SelectionneType(int i, unsigned char type)
{
    QComboBox* m = Mode(i);
    // Types above MessPmvChainage are refused without touching the list.
    if (m == nullptr || type > MessPmvChainage)
        return false;
    const QString item = type == MessPmvFixe ? textes_.fixe
                       : type == MessPmvClignotant ? textes_.clignotant
                                                   : textes_.chaine;
    // findText gives -1 for an item not in the list, which leaves the list without a selection.
    m->setCurrentIndex(m->findText(item));
    return true;
}

unsigned char TLignesPmv::TypeLigne(int i) const
{
    QComboBox* m = Mode(i);
    const QString t = m != nullptr ? m->currentText() : QString();
    if (t == textes_.clignotant)
        return MessPmvClignotant;
    if (t == textes_.chaine)
        return MessPmvChainage;
    // Any other text, an empty one or a missing row, reads as fixed.
    return MessPmvFixe;
}

void TLignesPmv::ChargeMessage(int i, const TMessPmv& message)
{
    if (Mode(i) == nullptr)
        return;
    for (int k = 1; k <= NbTextes; ++k) {
        std::string t;
        message.GetTexte(static_cast<unsigned char>(k), t);
        // Texts go in before the mode, so the mode handler below enables texts 2 and 3 from their
        // loaded contents.
        SetTextKept(Texte(i, k), DepuisModele(t));
    }
    SelectionneType(i, message.GetType());
    // Run by hand because setting the index by code does not emit the activated signal the list is
    // wired to.
    MajMessageMode(Mode(i));
    MontreDebuts(i);
}

void TLignesPmv::MontreDebuts(int i)
{
    if (Mode(i) == nullptr)
        return;
    // Qt leaves the cursor after a text set by code, which scrolls a long one to its end.
    for (QLineEdit* t : lignes_[i].textes)
        t->setCursorPosition(0);
}

void TLignesPmv::Vide()
{
    for (int i = 0; i < NbMessages && construites_; ++i) {
        for (QLineEdit* t : lignes_[i].textes)
            SetTextKept(t, QString());
        // Back to Fixe; the handler is then called by hand, since a change made by code emits no
        // activated signal, and it disables texts 2 and 3.
        SelectionneType(i, MessPmvFixe);
        MajMessageMode(lignes_[i].mode);
    }
}

void TLignesPmv::SauveMessage(int i, TParamPmv& panneau) const
{
    if (Mode(i) == nullptr)
        return;
    std::array<std::string, NbTextes> t;
    for (int k = 1; k <= NbTextes; ++k)
        t[k - 1] = VersModele(Texte(i, k)->text());
    const unsigned char type = TypeLigne(i);
    if (TMessPmv* m = panneau.GetMessPmv(static_cast<unsigned char>(i))) {
        m->SetType(type);
        for (int k = 1; k <= NbTextes; ++k)
            m->SetTexte(static_cast<unsigned char>(k), t[k - 1]);
    } else {
        // A missing message is added with its type and all three texts in one call.
        panneau.AjouteMessPmv(i, type, t[0], t[1], t[2]);
    }
}
