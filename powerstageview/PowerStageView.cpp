/*
 * Draws a power module's diagnostic state into widgets the caller owns, and turns clicks on
 * forcing buttons into request bytes set to 1. All text comes from T, which reads Textes at row *
 * NbLangues + language; ChargeTable fills it from kTable, with the same text in every language
 * column. The InitAffInfos methods put a frame in its reset state, and the AffEtat methods turn
 * status bits into a colour, a state text and a button caption through Dessin records. The
 * StartStop methods read that caption or direction text back, so the text drawn decides whether a
 * click means start, stop, direct or reversed.
 */
#include "PowerStageView.h"

#include "KorvaneTools.h"

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QVariant>

namespace {

// These values serve as the colour code for Forme and Dessin::couleur. Blanc, and any code Rgb
// does not know, give white.
enum Couleur { Blanc, Noir, Vert, Rouge, Jaune, Violet };

QColor Rgb(int c)
{
    switch (c) {
    case Noir: return QColor(0, 0, 0);
    case Vert: return QColor(0, 128, 0);
    case Rouge: return QColor(255, 0, 0);
    case Jaune: return QColor(255, 255, 0);
    case Violet: return QColor(128, 0, 128);
    default: return QColor(255, 255, 255);
    }
}

// A caption as the user reads it: an accelerator mark ("&") that a desktop adds is no part
// of it; a doubled mark stands for one "&".
QString SansAccelerateur(const QString& texte)
{
    QString out;
    out.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] == QLatin1Char('&')) {
            if (i + 1 < texte.size() && texte[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += texte[i];
    }
    return out;
}

// The row order is what T(n) indexes. Inserting or moving a row shifts every row number used in
// this file, such as 23 and 24 for the captions that StartStop methods compare, 25, 26, and 28 and
// 29.
const char* const kTable[] = {
    "Module ",           "Identifiant :",     "Adresse I²C :",    "Nom personnalisé :", "Nom générique :",
    "Entrés logiques ",  "Nom et affectation de l'entrée",          "Etat",               "Inactive",
    "Active au +",       "Active au -",       "Erreur (Act +/-)", "Entrés analogiques ", "Sorties ",
    "Nom et affectation de la sortie",        "Etat de la sortie", "OFF",               "OFF - Err",
    "ON",                "ON - CO",           "ON - CC",          "ON - UV",            "PB - HW",
    "Marche forcée",     "Arrêt forcé",       "Non disponible",   "Non affectée",       "Active",
    "Direct",            "Inversé",           "Inverser (+/-)",   "Enclenchée",         "Relachée",
    "STOP-CO",           "STOP-CC",
};

} // namespace

TPowerStageView::TPowerStageView(int langue) : Langue(langue)
{
    ChargeTable();
}

void TPowerStageView::ChargeTable()
{
    // Every entry is cleared first, so rows past the end of kTable (35 through 46) read as empty
    // strings.
    for (QString& t : Textes)
        t.clear();
    const int lignes = static_cast<int>(sizeof kTable / sizeof kTable[0]);
    for (int r = 0; r < lignes; ++r)
        for (int l = 0; l < NbLangues; ++l)
            Textes[r * NbLangues + l] = QString::fromUtf8(kTable[r]);
}

QString TPowerStageView::T(int ligne) const
{
    // A language out of range falls back to column 0, and a row out of range gives an empty
    // string. For example, with Langue = 7, T(18) reads Textes[90].
    const int l = (Langue >= 0 && Langue < NbLangues) ? Langue : 0;
    if (ligne < 0 || ligne >= NbLignes)
        return QString();
    return Textes[ligne * NbLangues + l];
}

// A white shape is outlined in black; every other colour uses one colour for pen and brush. show()
// undoes the hide done by InitAffInfosSortie.
void TPowerStageView::Forme(QWidget* forme, int couleur)
{
    if (!forme)
        return;
    const QColor c = Rgb(couleur);
    forme->setProperty("penColor", couleur == Blanc ? QColor(0, 0, 0) : c);
    forme->setProperty("brushColor", c);
    forme->show();
}

void TPowerStageView::Nom(QLabel* nom, const QString& texte)
{
    if (!nom)
        return;
    // An empty name shows row 26, "Non affectée", in italics; any other name is shown upright.
    const bool italique = texte.isEmpty();
    nom->setText(italique ? T(26) : texte);
    // The reset display is drawn at every refresh while the link is down: the font is
    // set only when the style really changes.
    if (nom->font().italic() != italique) {
        QFont f = nom->font();
        f.setItalic(italique);
        nom->setFont(f);
    }
}

void TPowerStageView::InitAffInfosModule(QLabel* lblId, std::uint8_t identifiant, QLabel* lblAdresse,
                                         std::uint8_t adresseI2C, QLabel* lblUserName, const QString& userName,
                                         QLabel* lblGenericName, const QString& genericName)
{
    if (lblId)
        lblId->setText(QStringLiteral("0x") + QString::fromStdString(OctetVersHex(identifiant)));
    if (lblAdresse)
        lblAdresse->setText(QStringLiteral("0x") + QString::fromStdString(OctetVersHex(adresseI2C)));
    if (lblUserName)
        lblUserName->setText(userName);
    if (lblGenericName)
        lblGenericName->setText(genericName);
}

void TPowerStageView::InitAffInfosEntLog(QLabel* titre, const QString& texteTitre, QLabel* nom,
                                         const QString& texteNom, QLabel* etat, std::uint8_t longueurSuffixe)
{
    if (titre)
        titre->setText(texteTitre);
    if (nom) {
        // A name made only of a polarity suffix counts as no name and is shown as unassigned.
        if (texteNom.isEmpty() || texteNom == QStringLiteral(" (-)") || texteNom == QStringLiteral(" (+)")) {
            Nom(nom, QString());
        } else {
            // Counted in 8 bits, as the module keeps the lengths.
            const auto garde = static_cast<std::uint8_t>(texteNom.size() - longueurSuffixe);
            Nom(nom, texteNom.left(garde));
        }
    }
    if (etat)
        etat->setText(T(25));
}

void TPowerStageView::InitAffInfosEntAnalog(QLabel* titre, const QString& texteTitre, QLabel* nom,
                                            const QString& texteNom, QLabel* etat)
{
    if (titre)
        titre->setText(texteTitre);
    Nom(nom, texteNom);
    if (etat)
        etat->setText(T(25));
}

void TPowerStageView::InitAffInfosSortie(QLabel* titre, const QString& texteTitre, QLabel* nom,
                                         const QString& texteNom, QWidget* forme, QLabel* etat,
                                         QAbstractButton* bouton)
{
    if (titre)
        titre->setText(texteTitre);
    Nom(nom, texteNom);
    // The shape and the forcing button stay hidden until an AffEtat method draws a state.
    if (forme)
        forme->hide();
    if (etat)
        etat->setText(T(25));
    if (bouton)
        bouton->hide();
}

void TPowerStageView::InitAffInfosSortieRev(QLabel* titre, const QString& texteTitre, QLabel* nom,
                                            const QString& texteNom, QWidget* forme, QLabel* etat,
                                            QAbstractButton* bouton, QLabel* sens, QAbstractButton* boutonSens)
{
    // The direction label is reset to row 25 and hidden. AffEtatSortieRev shows it again with row
    // 28 or 29.
    InitAffInfosSortie(titre, texteTitre, nom, texteNom, forme, etat, bouton);
    if (sens) {
        sens->setText(T(25));
        sens->hide();
    }
    if (boutonSens)
        boutonSens->hide();
}

void TPowerStageView::InitAffInfosSortieRelevage(QLabel* titre, const QString& texteTitre, QLabel* nom,
                                                 const QString& texteNom, QWidget* forme, QLabel* etat,
                                                 QLabel*, QAbstractButton* bouton1, QLabel*,
                                                 QAbstractButton* bouton2)
{
    // The two label arguments are not used. The first button is hidden through InitAffInfosSortie,
    // and the second here.
    InitAffInfosSortie(titre, texteTitre, nom, texteNom, forme, etat, bouton1);
    if (bouton2)
        bouton2->hide();
}

void TPowerStageView::AffEtatEntree(QLabel* etat, std::uint8_t code)
{
    if (!etat)
        return;
    // Codes 0, 1, 2, 4, 8 and 16 each have a row. Any other value shows row 11, "Erreur (Act
    // +/-)"; for example, 3 shows row 11 and 4 shows row 27, "Active".
    int ligne = 11;
    switch (code) {
    case 0: ligne = 8; break;
    case 1: ligne = 9; break;
    case 2: ligne = 10; break;
    case 4: ligne = 27; break;
    case 8: ligne = 31; break;
    case 16: ligne = 32; break;
    default: break;
    }
    etat->setText(T(ligne));
}

namespace {

// A drawing is one display state: a colour code, a state text row, and the caption row of the
// forcing button.
struct Dessin {
    int couleur;
    int texte;
    int legende; // button caption row, -1: button hidden
};

// State text and button caption of a drawing; the button is shown when the drawing has a
// caption and `montreBouton` allows it.
void Applique(const TPowerStageView& v, QLabel* etat, QAbstractButton* bouton, const Dessin& d, bool montreBouton)
{
    // When legende is -1, the button keeps its previous caption and is only hidden.
    if (etat)
        etat->setText(v.T(d.texte));
    if (bouton) {
        if (d.legende >= 0)
            bouton->setText(v.T(d.legende));
        bouton->setVisible(montreBouton && d.legende >= 0);
    }
}

} // namespace

void TPowerStageView::AffEtatSortie(QWidget* forme, QLabel* etat, QAbstractButton* bouton, bool a, bool b, bool c)
{
    static const Dessin kAncien[8] = {
        {Noir, 22, -1}, {Blanc, 16, 23}, {Noir, 22, -1}, {Violet, 17, -1},
        {Rouge, 20, -1}, {Noir, 21, 24}, {Jaune, 19, 24}, {Vert, 18, 24},
    };
    // The index is a * 4 + b * 2 + c. For example, a = 1, b = 0, c = 1 gives 5: black, row 21 "ON
    // - UV", with a stop caption. a = 0, b = 0, c = 1 gives 1: white "OFF", with a start caption.
    const Dessin& d = kAncien[(a ? 4 : 0) + (b ? 2 : 0) + (c ? 1 : 0)];
    Forme(forme, d.couleur);
    Applique(*this, etat, bouton, d, true);
    // Enabled again here because a click through StartStopSortie disables the button.
    if (bouton)
        bouton->setEnabled(true);
}

namespace {

Dessin NouveauCodage(bool a, bool b, bool c)
{
    // b takes precedence over a. b with c gives black "STOP-CO", b without c gives red "STOP-CC",
    // a alone gives green "ON", and none gives white "OFF". Every result has a caption.
    if (b)
        return c ? Dessin{Noir, 33, 24} : Dessin{Rouge, 34, 24};
    return a ? Dessin{Vert, 18, 24} : Dessin{Blanc, 16, 23};
}

} // namespace

void TPowerStageView::AffEtatSortie_2(QWidget* forme, QLabel* etat, QAbstractButton* bouton, bool a, bool b,
                                      bool c)
{
    const Dessin d = NouveauCodage(a, b, c);
    Forme(forme, d.couleur);
    Applique(*this, etat, bouton, d, true);
    if (bouton)
        bouton->setEnabled(true);
}

void TPowerStageView::AffEtatSortie_3(QWidget* forme, QLabel* etat, QAbstractButton* bouton, bool a, bool b,
                                      bool c)
{
    const Dessin d = NouveauCodage(a, b, c);
    Forme(forme, d.couleur);
    // Same drawing as AffEtatSortie_2, but the button is hidden and disabled, so this variant
    // offers no forcing.
    Applique(*this, etat, bouton, d, false);
    if (bouton)
        bouton->setEnabled(false);
}

void TPowerStageView::AffEtatSortieCO(QWidget* forme, QLabel* etat, QAbstractButton* bouton, bool x)
{
    // This passes a = b = x and c = true, so it draws index 7 (green "ON", stop caption) when x is
    // true, or index 1 (white "OFF", start caption) otherwise.
    AffEtatSortie(forme, etat, bouton, x, x, true);
}

void TPowerStageView::AffEtatSortieRev(QWidget* forme, QLabel* etat, QAbstractButton* bouton, QLabel* sens,
                                       QAbstractButton* boutonSens, bool a, bool b, bool c, bool inverse)
{
    AffEtatSortie(forme, etat, bouton, a, b, c);
    // The direction button follows the forcing button's visibility just set by the drawing.
    if (boutonSens && bouton)
        boutonSens->setVisible(!bouton->isHidden());
    if (sens) {
        // The label shows row 28 "Direct" or row 29 "Inversé". StartStopSortieRev compares against
        // these same two rows.
        sens->setText(T(inverse ? 29 : 28));
        sens->show();
    }
}

void TPowerStageView::AffEtatSortieRev_2(QWidget* forme, QLabel* etat, QAbstractButton* bouton, QLabel* sens,
                                         QAbstractButton* boutonSens, bool a, bool b, bool c, bool inverse)
{
    AffEtatSortie_2(forme, etat, bouton, a, b, c);
    if (boutonSens && bouton)
        boutonSens->setVisible(!bouton->isHidden());
    if (sens) {
        sens->setText(T(inverse ? 29 : 28));
        sens->show();
    }
}

void TPowerStageView::AffEtatSortieCORev(QWidget* forme, QLabel* etat, QAbstractButton* bouton, QLabel* sens,
                                         QAbstractButton* boutonSens, bool x, bool inverse)
{
    AffEtatSortieRev(forme, etat, bouton, sens, boutonSens, x, x, true, inverse);
}

void TPowerStageView::AffEtatSortieRelevage(QWidget* forme, QLabel* etat, QLabel*, QAbstractButton* bouton1,
                                            bool a1, bool b1, bool c1, QLabel*, QAbstractButton* bouton2, bool a2,
                                            bool b2, bool c2)
{
    // Channel 1 is checked first. The channel that is on is drawn, and the other channel's button
    // is disabled. With both off, channel 1 is drawn.
    if (a1) {
        AffEtatSortie(forme, etat, bouton1, a1, b1, c1);
        if (bouton2)
            bouton2->setEnabled(false);
    } else if (a2) {
        AffEtatSortie(forme, etat, bouton2, a2, b2, c2);
        if (bouton1)
            bouton1->setEnabled(false);
    } else {
        AffEtatSortie(forme, etat, bouton1, a1, b1, c1);
    }
    if (bouton1 && bouton2) {
        // Afterwards, both buttons are shown only if neither was hidden; otherwise both are
        // hidden.
        const bool deux = !bouton1->isHidden() && !bouton2->isHidden();
        bouton1->setVisible(deux);
        bouton2->setVisible(deux);
    }
}

void TPowerStageView::AffEtatSortieRelevage_2(QWidget* forme, QLabel* etat, QLabel*, QAbstractButton* bouton1,
                                              bool a1, bool b1, bool c1, QLabel*, QAbstractButton* bouton2,
                                              bool a2, bool b2, bool c2)
{
    if (a1) {
        AffEtatSortie_2(forme, etat, bouton1, a1, b1, c1);
        if (bouton2)
            bouton2->setEnabled(false);
        return;
    }
    if (a2) {
        AffEtatSortie_2(forme, etat, bouton2, a2, b2, c2);
        if (bouton1)
            bouton1->setEnabled(false);
        return;
    }
    // With both channels off, both are drawn into the same shape and state label, so channel 2's
    // drawing is what stays there. Each button gets its own caption.
    AffEtatSortie_2(forme, etat, bouton1, a1, b1, c1);
    AffEtatSortie_2(forme, etat, bouton2, a2, b2, c2);
}

void TPowerStageView::AffEtatSortieHP(QWidget* forme, QLabel* etat, QAbstractButton* bouton, bool marche,
                                      bool canal1, const QString& nom1, bool canal2, const QString& nom2,
                                      bool canal3, const QString& nom3, bool canal4, const QString& nom4,
                                      bool canal5, const QString& nom5)
{
    const bool canaux[5] = {canal1, canal2, canal3, canal4, canal5};
    const QString* noms[5] = {&nom1, &nom2, &nom3, &nom4, &nom5};
    // nombre counts the active channels, and dernier is the last active one; it is used only when
    // exactly one is active.
    int nombre = 0, dernier = -1;
    for (int k = 0; k < 5; ++k)
        if (canaux[k]) {
            ++nombre;
            dernier = k;
        }
    // Not running gives white "OFF" with a start caption. Running with no channel gives green
    // "ON". One channel gives "ON - " followed by that channel's name, for example "ON - " + nom3.
    // Two or more give black "PB - HW" with the button hidden.
    if (!marche) {
        Forme(forme, Blanc);
        Applique(*this, etat, bouton, {Blanc, 16, 23}, true);
    } else if (nombre == 0) {
        Forme(forme, Vert);
        Applique(*this, etat, bouton, {Vert, 18, 24}, true);
    } else if (nombre == 1) {
        Forme(forme, Vert);
        Applique(*this, etat, bouton, {Vert, 18, 24}, true);
        if (etat)
            etat->setText(T(18) + QStringLiteral(" - ") + *noms[dernier]);
    } else {
        Forme(forme, Noir);
        Applique(*this, etat, bouton, {Noir, 22, -1}, true);
    }
    if (bouton)
        bouton->setEnabled(true);
}

void TPowerStageView::StartStopSortie(QObject* sender, Octet* marche, Octet* arret, std::uint8_t index)
{
    auto* bouton = qobject_cast<QAbstractButton*>(sender);
    if (!bouton)
        return;
    // The caption is compared after stripping accelerator marks: row 23 asks for a start and row
    // 24 for a stop. The byte is set with an atomic store, and the button stays disabled until a
    // state drawing enables it again.
    const QString legende = SansAccelerateur(bouton->text());
    if (marche && legende == T(23))
        marche[index].store(1);
    if (arret && legende == T(24))
        arret[index].store(1);
    bouton->setEnabled(false);
}

void TPowerStageView::StartStopSortieRev(QLabel* sens, Octet* premier, Octet* second, std::uint8_t index)
{
    if (!sens)
        return;
    const QString texte = SansAccelerateur(sens->text());
    // The label's current direction text chooses the array. "Direct" sets premier and "Inversé"
    // sets second; any other text sets neither.
    if (premier && texte == T(28))
        premier[index].store(1);
    else if (second && texte == T(29))
        second[index].store(1);
}

void TPowerStageView::StartStopSortieHP(QObject* sender, Octet* marche, Octet* arret, std::uint8_t index1,
                                        bool choisi1, std::uint8_t index2, bool choisi2, std::uint8_t index3,
                                        bool choisi3, std::uint8_t index4, std::uint8_t index5)
{
    auto* bouton = qobject_cast<QAbstractButton*>(sender);
    if (!bouton)
        return;
    const QString legende = SansAccelerateur(bouton->text());
    if (marche && legende == T(23)) {
        // A start goes only to the first chosen channel among the first three; indexes 4 and 5 get
        // no start here. A stop sets all five indexes.
        if (choisi1)
            marche[index1].store(1);
        else if (choisi2)
            marche[index2].store(1);
        else if (choisi3)
            marche[index3].store(1);
    } else if (arret && legende == T(24)) {
        for (std::uint8_t i : {index1, index2, index3, index4, index5})
            arret[i].store(1);
    }
    bouton->setEnabled(false);
}
