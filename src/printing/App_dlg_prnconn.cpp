/*
 * Prints the connection sheets of a configuration: a cover with a summary, then one or more pages
 * per keypad, power module and interface module. The constructor builds every page layout once,
 * the cover by hand and the module pages from PrintLayout(); a run only fills texts and pictures
 * into those same page objects and prints each page as a separate printer job through ImprimePage,
 * which runs the page's beforePrint hook first. The cover's summary walks the modules in the same
 * order and with the same page counts as the printing functions, so its listed numbers and
 * NbPagesTotal match the stamped pages. A page that cannot be printed throws PageNonImprimee,
 * which ends the run with a message.
 */
#include "App_dlg_prnconn.h"

#include "ModelText.h"

#include "Pictures.h"
#include "Pl_Catalogue.h"
#include "Pl_Config.h"
#include "Pl_InOut.h"
#include "Pl_ModCde.h"
#include "Pl_ModPui.h"
#include "PrinterChoice.h"
#include "PrintLayout.h"
#include "Prompt.h"

#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QFont>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

const QColor kBleu(26, 79, 147); // 934F1A in the framework's byte order
// Shown in place of a caption when the module has no object at the requested position.
const QString kError = QStringLiteral("Error");

// Line n of this table is what Texte(n) returns and what '=n' refers to in kFixes, so lines are
// addressed by position: inserting one shifts every caption after it.
const char* const kTextes[] = {
    "Imprimé le :",
    "Affectation des connecteurs",
    "SOMMAIRE",
    "Caractéristiques mécaniques ",
    "Connexions électriques ",
    "Page ",
    "Service clients",
    "- FORMATION",
    "- HOT LINE",
    "- RESEAU DE POINT SERVICE SUR TOUTE LA FRANCE",
    "ORBELUNE",
    "LA SIGNALISATION DE VOS VEHICULES, DE LA CONCEPTION AU SERVICE",
    "Date de création : ",
    "Heure de création : ",
    "Outil de génération : ",
    "Identification du bloc",
    "Type de bloc",
    "Alimentation",
    "Embase RJ9 pour diagnostic",
    "Embase RJ11 pour BUS 6 voies",
    "Non utilisée",
    "Non définie",
    "Double switches",
    "Entrée BUS",
    "Montage sur rotule",
    "Montage sur panneau",
    "Cal_Alim_PC",
    "Version \"Profilé\"",
    "Version \"Résiné\"",
    "Sortie HP",
    "Entrée BF",
    "Connecteur pour diagnostic",
    "Réseau I2C",
    "Entrée Anémomètre",
    "Modèle Webasto",
    "Modèle Eberspächer D5",
    "Modèle Eberspächer D2/D4",
    "A connecter à la chaudière",
    "Alimentation POMPE",
    "Alimentation CHAUFFAGE",
    "Masse",
    "Sonde extérieure",
    "NB : Les mesures sont données en mm",
    "Version DIN (Autoradio)",
    "Version Standard",
    "+ Batterie",
    "Entrée Neiman Accessoires",
    "Entrée Neiman Contact",
    "Entrée Neiman Lanceur",
    "Sortie Lanceur",
    "Sortie Contact",
    "Sortie Accessoires",
    "Entrée Régime Moteur",
    "Entrée Vitesse",
    "Alimentation Bandeau",
    "Embase RJ45 pour BUS 8 voies",
    "Données vers Bandeau",
};
constexpr int kNbTextesFrancais = int(std::size(kTextes));
// ChargeTable copies exactly this many lines; the count is pinned so the table and its indices
// change together.
static_assert(kNbTextesFrancais == 57);

// Fixed captions of each module page, set while the page prints: "label=row" or, for the
// few design captions that are not in the text table, "label:text" with '~' for blanks.
struct TFixes {
    const char* cle;
    const char* fixes;
};
// Each key is a page suffix (the page name after QR_); AvantImpressionModule splits the entries on
// single blanks, which is why blanks inside a literal caption are written as '~'.
const TFixes kFixes[] = {
    {"Kesta", "Lbl_Kesta_EntreeBus=23 Lbl_Kesta_UnitesMes=42"},
    {"Valmo", "Lbl_Valmo_MontPanneau=25 Lbl_Valmo_MontRotule=24 Lbl_Valmo_EntreeBus=23 Lbl_Valmo_UnitesMes=42"},
    {"Drenik", "Lbl_Drenik_EntreeBus=23 Lbl_Drenik_2_EntreeBus=23 Lbl_Drenik_UnitesMes=42 "
               "Lbl_Drenik_Heading1:Modèle~\"Boîtier\" Lbl_Drenik_Heading2:Modèle~\"Façade\""},
    {"Drenik_2", "Lbl_Drenik_2_Heading1:Modèle~\"Boîtier\" Lbl_Drenik_2_Heading2:Modèle~\"Façade\""},
    {"Sorvel", "Lbl_Sorvel_DIN=43 Lbl_Sorvel_STD=44 Lbl_Sorvel_UnitesMes=42"},
    {"Quarnel", "Lbl_Quarnel_UnitesMes=42"},
    {"Meca_Morwen", "LblIdBloc_Meca_Morwen=15 LblTypeBloc_Meca_Morwen=16"},
    {"Meca_Tessal", "LblIdBloc_Meca_Tessal=15 LblTypeBloc_Meca_Tessal=16"},
    {"Meca_Brakka", "Lbl_Brakka_UnitesMes=42"},
    {"Meca_Velgan", "Lbl_Velgan_UnitesMes=42"},
    {"Meca_Nerith", "LblIdBloc_Meca_Nerith=15 Lbl_Nerith_UnitesMes=42"},
    {"Meca_Halv", "LblIdBloc_Meca_Halv=15 Lbl_Halv_UnitesMes=42"},
    {"Meca_PMV", "Lbl_PMV_UnitesMes=42"},
    {"Elec_Morwen", "Lbl_Alim_Morwen=17 Lbl_RJ_RS232_Morwen=18 Lbl_RJ_I2C_Morwen=19"},
    {"Elec_Tessal", "Lbl_Alim_Tessal=17 Lbl_RJ_RS232_Tessal=18 Lbl_RJ_I2C_Tessal=19 Lbl_Switch_Tessal=22"},
    {"Elec_Brakka", "Lbl_Alim_Brakka=17 Lbl_RJ_RS232_Brakka=31 Lbl_RJ_I2C_Brakka=32 Lbl_Brakka_NU=20"},
    {"Elec_Velgan", "Lbl_Alim_Velgan=17 Lbl_Velgan_NU1=20 Lbl_Velgan_NU2=20 Lbl_Velgan_NU3=20 "
                    "Lbl_Velgan_NU4=20 Lbl_Velgan_NU5=20 Lbl_Velgan_NU6=20"},
    {"Elec_Velgan_2", "Lbl_Velgan_NU7=20 Lbl_Velgan_NU8=20 Lbl_Velgan_NU9=20 Lbl_Velgan_NU10=20 "
                      "Lbl_RJ_RS232_Velgan=31 Lbl_RJ_I2C_Velgan=19"},
    {"Elec_Nerith", "Lbl_Alim_Nerith=17 Lbl_RJ_RS232_NerithPro=31 Lbl_RJ_I2C_NerithPro=32 "
                    "Lbl_RJ_RS232_NerithRes=18 Lbl_RJ_I2C_NerithRes=19 Lbl_NERITH_NU=20 "
                    "Lbl_NerithPro_1=27 Lbl_NerithPro_2=27 Lbl_NerithRes_1=28 Lbl_NerithRes_2=28 "
                    "Lbl_Nerith_BF=30 Lbl_Nerith_Hp=29"},
    {"Elec_Halv", "Lbl_Alim_Halv=17 Lbl_RJ_RS232_Halv=18 Lbl_RJ_I2C_Halv=19"},
    {"Elec_PMV", "Lbl_PMV_Alim=17 Lbl_PMV_AlimBandeau=54 Lbl_PMV_RJ45=55 Lbl_PMV_RJ11=19 "
                 "Lbl_PMV_RJ9=18 Lbl_PMV_Nappe=56"},
    {"Cavro", "Lbl_Cavro_Masse=40 Lbl_Cavro_Masse2=40 Lbl_Bat1=45 Lbl_Bat2=45 Lbl_EntNeimanLanceur=48 "
              "Lbl_EntNeimanApc=47 Lbl_EntNeimanAcc=46 Lbl_SortieLanceur=49 Lbl_SortieApc=50 "
              "Lbl_SortieAcc=51 Lbl_Cavro_EntRegMot=52 Lbl_Cavro_EntVitesse=53"},
    {"Ostrel", "Lbl_RJ_I2C_Ostrel=19 Lbl_Ostrel_Masse1=40 Lbl_Ostrel_Masse2=40 Lbl_Ostrel_Masse3=40 "
               "Lbl_Ostrel_Masse4=40 Lbl_Ostrel_Masse5=40 Lbl_Ostrel_Masse6=40"},
    {"IntChauff", "Lbl_Titre_Webasto=34 Lbl_Titre_Eber_D5=35 Lbl_Titre_Eber_D2D4=36 Lbl_ConnWebasto=37 "
                  "Lbl_ConnEberD5=37 Lbl_ConnEberD2D4=37 Lbl_Int_Chauff_SondeTemp=41 "
                  "Lbl_IntChauff_ConnMasse=40 Lbl_IntChauff_AlimChauff=39 Lbl_IntChauff_AlimPompe=38 "
                  "Lbl_RJ_RS232_IntChauff=18 Lbl_RJ_I2C_IntChauff=19"},
    {"IntAnemo", "Lbl_IntAnemo_NU1=20 Lbl_IntAnemo_NU2=20 Lbl_IntAnemo_NU3=20 Lbl_IntAnemo_NU4=20 "
                 "Lbl_IntAnemo_NU5=20 Lbl_IntAnemo_NU6=20 Lbl_IntAnemo_NU7=20 Lbl_IntAnemo_Ent1=33 "
                 "Lbl_IntAnemo_Ent2=33 Lbl_RJ_I2C_IntAnemo=19"},
};

// The pins of the power-module pages: which input or output of the module feeds which label.
enum class TGenre { EntLog, EntAnalog, Sortie };
// label names a page element; position is passed to GetEntLog, GetEntAnalog or GetSortie; cut is
// the number of characters chopped off the end of the user label.
struct TBroche {
    std::string label;
    TGenre genre;
    unsigned char position;
    unsigned char cut = 0;
};
using TBroches = std::vector<TBroche>;

// " (-)": the power-module editors store the user labels of some inputs with this suffix.
constexpr unsigned char kCut = 4;

// Numbers the labels from premier and the positions from depuis independently:
// Sorties("Lbl_Velgan_MPow", 9, 26, 6) gives Lbl_Velgan_MPow9 to MPow14 on outputs 26 to 31.
TBroches Sorties(const char* prefixe, int premier, int depuis, int nombre)
{
    TBroches b;
    for (int i = 0; i < nombre; ++i)
        b.push_back({std::string(prefixe) + std::to_string(premier + i), TGenre::Sortie,
                     static_cast<unsigned char>(depuis + i)});
    return b;
}

// Appends the lists in the given order, which is the order RemplitBroches fills them in.
TBroches Concat(std::initializer_list<TBroches> parts)
{
    TBroches r;
    for (const TBroches& p : parts)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

// Built on the first call and kept for the life of the process; the same holds for each list
// below.
const TBroches& BrochesMorwen()
{
    static const TBroches b = Concat({{{"Lbl_Morwen_Ent1", TGenre::EntLog, 0},
                                       {"Lbl_Morwen_Ent2", TGenre::EntLog, 1, kCut}},
                                      Sorties("Lbl_Morwen_Pow", 1, 0, 6), Sorties("Lbl_Morwen_CO", 1, 6, 3)});
    return b;
}

const TBroches& BrochesTessal()
{
    static const TBroches b = Concat({{{"Lbl_Tessal_Ent1", TGenre::EntLog, 0, kCut},
                                       {"Lbl_Tessal_Ent2", TGenre::EntLog, 2, kCut},
                                       {"Lbl_Tessal_Ent3", TGenre::EntLog, 4, kCut},
                                       {"Lbl_Tessal_Ent4", TGenre::EntLog, 6, kCut},
                                       {"Lbl_Tessal_EntAnal1", TGenre::EntAnalog, 1},
                                       {"Lbl_Tessal_EntAnal2", TGenre::EntAnalog, 2}},
                                      Sorties("Lbl_Tessal_Pow", 1, 0, 8), Sorties("Lbl_Tessal_CO", 1, 8, 1)});
    return b;
}

const TBroches& BrochesBrakka()
{
    static const TBroches b = Concat({{{"Lbl_Brakka_EntCell", TGenre::EntLog, 0}},
                                      Sorties("Lbl_Brakka_Pow", 1, 0, 4), Sorties("Lbl_Brakka_MPow", 1, 16, 8),
                                      Sorties("Lbl_Brakka_CO", 1, 24, 2)});
    return b;
}

// Both Velgan electrical pages, in the order they are filled: the second page's pins first.
const TBroches& BrochesVelgan()
{
    // Labels are sought on the second Velgan page first (see RemplitBroches); a label it lacks
    // goes on the first.
    static const TBroches b = Concat({{{"Lbl_Velgan_EntCell", TGenre::EntLog, 0},
                                       {"Lbl_Velgan_EntARU", TGenre::EntLog, 1},
                                       {"Lbl_Velgan_EntCaptHaut", TGenre::EntLog, 2},
                                       {"Lbl_Velgan_EntCaptBas", TGenre::EntLog, 3}},
                                      Sorties("Lbl_Velgan_Pow", 1, 0, 8), Sorties("Lbl_Velgan_MPow", 1, 16, 8),
                                      Sorties("Lbl_Velgan_MPow", 9, 26, 6), Sorties("Lbl_Velgan_CO", 1, 24, 2),
                                      {{"Lbl_Velgan_Mot", TGenre::Sortie, 14}}});
    return b;
}

const TBroches& BrochesNerith()
{
    static const TBroches b = Concat({{{"Lbl_Nerith_Ent1", TGenre::EntLog, 0, kCut},
                                       {"Lbl_Nerith_Ent2", TGenre::EntLog, 2}},
                                      Sorties("Lbl_Nerith_Pow", 1, 0, 3),
                                      {{"Lbl_Nerith_CO", TGenre::Sortie, 3}}});
    return b;
}

const TBroches& BrochesHalvek()
{
    static const TBroches b = Concat({{{"Lbl_Halv_Ent1", TGenre::EntLog, 0},
                                       {"Lbl_Halv_Ent2", TGenre::EntLog, 1, kCut}},
                                      Sorties("Lbl_Halv_Pow", 1, 0, 3),
                                      {{"Lbl_Halv_RA", TGenre::Sortie, 3},
                                       {"Lbl_Halv_PC", TGenre::Sortie, 4},
                                       {"Lbl_Halv_RN", TGenre::Sortie, 5},
                                       {"Lbl_Halv_CO1", TGenre::Sortie, 6}}});
    return b;
}

const TBroches& BrochesPmv()
{
    static const TBroches b = {{"Lbl_PMV_EntCell", TGenre::EntLog, 1}};
    return b;
}

const TBroches& BrochesCavro()
{
    static const TBroches b = {{"Lbl_Cavro_Ent2", TGenre::EntLog, 1},
                               {"Lbl_Cavro_Ent3", TGenre::EntLog, 2},
                               {"Lbl_Cavro_Ent_Temp1", TGenre::EntAnalog, 1},
                               {"Lbl_Cavro_Ent_Temp2", TGenre::EntAnalog, 2}};
    return b;
}

// A picture of the program's "Images\<folder>\" by plain file name, read in place by its
// content; null when the name is not plain, the file is missing or not a picture.
QImage ChargeImage(const char* dossier, const QString& nom)
{
    if (!IsPlainFileName(nom))
        return QImage();
    const QString chemin = ProgramFile(std::string("Images\\") + dossier + "\\" + nom.toStdString());
    if (!QFileInfo(chemin).isFile())
        return QImage();
    // Read as a QImage, not through a screen pixmap: a one-bit drawing stays one bit deep
    // on its way to the printer.
    QImageReader lecteur(chemin);
    // The content decides the format, so pictograms with the program's own extensions (.trm, .tcm,
    // .pd6, .pd10) are read as long as their bytes are a known image format.
    lecteur.setDecideFormatFromContent(true);
    return lecteur.read();
}

// The framework's date-time: days since 30 December 1899, the time of day as fraction.
QDateTime DepuisDateFramework(double valeur)
{
    // Whole days and fraction are split: 2.75 gives the base day plus two, at 0.75 × 86,400,000 =
    // 64,800,000 ms, that is 18:00; the fraction is rounded to whole milliseconds.
    const double jours = std::floor(valeur);
    const qint64 ms = qRound64((valeur - jours) * 86400000.0);
    return QDateTime(QDate(1899, 12, 30).addDays(qint64(jours)), QTime(0, 0)).addMSecs(ms);
}

QString FormatHeure(const QTime& t)
{
    // The system's long time format, without a time zone (a creation time has none).
    QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    // A format such as "HH:mm:ss t" becomes "HH:mm:ss ", which trimmed() then cleans.
    format.remove(QLatin1Char('t'));
    return QLocale::system().toString(t, format.trimmed());
}

// Thrown by ImprimePage with the description of the page that failed; ImprimeConnexions catches it
// and stops the run.
class PageNonImprimee {
public:
    explicit PageNonImprimee(QString page) : page(std::move(page)) {}
    QString page;
};

// The static initialiser runs once per process, so building several dialogs does not add the
// substitutions again; QFont substitutions apply to the whole application.
void InstalleSubstitutions()
{
    // The sheets were laid out with the Windows faces; these stand in for them.
    static const bool fait = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Georgia"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
        return true;
    }();
    (void)fait;
}

// Sizes are in points; the last three flags give bold, italic and underline.
TPrintFont Police(const char* famille, double points, bool gras = false, bool italique = false,
                  bool souligne = false)
{
    return TPrintFont{QString::fromUtf8(famille), points, gras, italique, souligne};
}

} // namespace

// ---------------------------------------------------------------------------------------

TDlg_PrintConn::TDlg_PrintConn(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("Dlg_PrintConn"));
    // Never shown: the widget holds the page layouts and the run's state.
    setVisible(false);
    InstalleSubstitutions();
    // Fills the table with empty strings so every Texte index is valid before the first
    // ChargeTable.
    for (int i = 0; i < NbLignesTextes * NbLangues; ++i)
        Textes << QString();
    // Pages are built once; each run only rewrites their texts and pictures, so anything a run
    // does not overwrite keeps its previous run's value, which is why several helpers clear a
    // picture before loading it.
    ConstruitPageDeGarde();
    ConstruitPagesModules();
}

TDlg_PrintConn::~TDlg_PrintConn() = default;

void TDlg_PrintConn::ChargeTable()
{
    // Every language slot of a line gets the same French text; lines past kNbTextesFrancais stay
    // empty.
    for (int ligne = 0; ligne < kNbTextesFrancais; ++ligne)
        for (int langue = 0; langue < NbLangues; ++langue)
            Textes[ligne * NbLangues + langue] = QString::fromUtf8(kTextes[ligne]);
}

QString TDlg_PrintConn::Texte(int ligne) const
{
    const int i = ligne * NbLangues + std::clamp(Langue, 0, NbLangues - 1);
    return i >= 0 && i < Textes.size() ? Textes[i] : QString();
}

TPrintPage* TDlg_PrintConn::Page(const QString& nom) const
{
    // Linear search by name; callers dereference the result directly, so they only ask for pages
    // built in the constructor.
    for (const auto& p : Pages)
        if (p->Name() == nom)
            return p.get();
    return nullptr;
}

// ---- layout ---------------------------------------------------------------------------

void TDlg_PrintConn::ConstruitPageDeGarde()
{
    // Element boxes are in millimetres on A4; ImprimePage scales them by the printer's dots per
    // millimetre.
    auto page = std::make_unique<TPrintPage>(QStringLiteral("QR_PdG"));
    TPrintPage& p = *page;
    p.title = QStringLiteral("QTR 2008 - Configuration");
    // ImprimePage prints this page in colour, one-sided and from the form source, whatever the
    // user chose.
    p.asksColourOneSided = true;

    // Defaults to black and left-aligned; returns the element so a caller can set more.
    auto label = [&](const char* nom, double x, double y, TPrintFont police, QColor couleur = Qt::black,
                     double largeur = 0, double hauteur = 0, Qt::Alignment align = Qt::AlignLeft) -> TPrintElement& {
        TPrintElement& e = p.Add(TElementKind::Label, QString::fromUtf8(nom), QRectF(x, y, largeur, hauteur));
        e.font = police;
        e.colour = couleur;
        e.align = align;
        return e;
    };
    auto memo = [&](const char* nom, double x, double y, TPrintFont police, QColor couleur,
                    QStringList lignes = {}) -> TPrintElement& {
        TPrintElement& e = p.Add(TElementKind::Memo, QString::fromUtf8(nom), QRectF(x, y, 0, 0));
        e.font = police;
        e.colour = couleur;
        e.lines = lignes;
        return e;
    };
    auto image = [&](const char* nom, double x, double y, double l, double h, bool etire) {
        p.Add(TElementKind::Picture, QString::fromUtf8(nom), QRectF(x, y, l, h)).stretch = etire;
    };

    // Background stretched over nearly the whole sheet; its file is loaded in QR_PdGBeforePrint.
    image("ImgFond", 2.6, 2.6, 205.3, 292.9, true);
    label("LblDateCreation", 22.2, 6.4, Police("Arial", 8));
    label("LblHeureCreation", 22.2, 10.6, Police("Arial", 8));
    label("LblOutil", 80.4, 10.6, Police("Arial", 8), Qt::white);
    label("LblDateImpression", 162.7, 6.6, Police("Arial", 8), Qt::black, 37.3, 0, Qt::AlignHCenter);
    TPrintElement& date = p.Add(TElementKind::PrintDate, QStringLiteral("QRSysData1"), QRectF(162.7, 10.6, 37.3, 0));
    date.font = Police("Arial", 8);
    date.align = Qt::AlignHCenter;
    label("LblTitreAffConn", 26.5, 60.9, Police("Verdana", 20, true), kBleu, 161.7, 9.5, Qt::AlignHCenter);
    label("LblDesConfig", 26.5, 70.1, Police("Verdana", 20, true, true), kBleu, 161.7, 9.5, Qt::AlignHCenter);
    label("LblSommaire", 44.5, 103.2, Police("Verdana", 16, true, false, true), kBleu);
    image("ImgLogoKorv", 26.5, 243.4, 25.9, 13.5, false);
    image("ImgLogoSav", 124.4, 248.7, 12.7, 6.6, true);
    memo("MemoSav", 138.6, 249.8, Police("Microsoft Sans Serif", 12, true), Qt::black);
    memo("MemoDescSav", 124.4, 256.1, Police("MS Serif", 6, true), Qt::black);
    // These lines are fixed here, not taken from the text table, so they print the same in every
    // language.
    memo("MemoAdressKorvane", 23.8, 259.3, Police("MS Sans Serif", 8, true), Qt::black,
         {QStringLiteral("KORVANE S.A.S."), QStringLiteral("12, rue des Ateliers - Z.I. du Moulin"),
          QStringLiteral("F-49000 ANGERS"), QStringLiteral("Tél. : 02 41 00 00 00 - Fax : 02 41 00 00 01"),
          QStringLiteral("www.korvane.example")});
    image("ImgNumAzur", 124.4, 264.6, 67.7, 9.5, false);
    memo("MemoFaxMailSav", 123.8, 274.1, Police("MS Sans Serif", 8, true), Qt::black,
         {QStringLiteral("Fax SAV : 02 41 00 00 02"), QStringLiteral("E-mail : sav@korvane.example")});
    memo("MemoPiedDePage", 22.2, 284.2, Police("MS Sans Serif", 8, true), kBleu);

    // Runs inside ImprimePage after the painter has started, just before rendering.
    p.beforePrint = [this] { QR_PdGBeforePrint(); };
    Pages.push_back(std::move(page));
}

void TDlg_PrintConn::ConstruitPagesModules()
{
    // One page per layout entry, named QR_ plus its key; the key is the suffix that element names,
    // kFixes and AvantImpressionModule use.
    for (const TPageLayout& l : PrintLayout()) {
        auto page = std::make_unique<TPrintPage>(QStringLiteral("QR_") + l.cle);
        TPrintPage& p = *page;
        const QString& P = l.cle;
        const bool anemo = P == QStringLiteral("IntAnemo");

        // The IntAnemo background starts 11.1 mm from the left instead of 2.6.
        p.Add(TElementKind::Picture, QStringLiteral("Img_Fond_") + P, QRectF(anemo ? 11.1 : 2.6, 2.6, 205.3, 293))
            .stretch = true;
        TPrintElement& date = p.Add(TElementKind::Label, QStringLiteral("LblDateImpr_") + P, QRectF(162.7, 6.6, 37.3, 0));
        date.font = Police("Arial", 8);
        date.align = Qt::AlignHCenter;
        TPrintElement& sys = p.Add(TElementKind::PrintDate, QStringLiteral("QRSysData_") + P, QRectF(162.7, 10.6, 37.3, 0));
        sys.font = Police("Arial", 8);
        sys.align = Qt::AlignHCenter;
        TPrintElement& titre = p.Add(TElementKind::Label, QStringLiteral("LblTitre_") + P, QRectF(21.2, 22.2, 0, 0));
        titre.font = Police("Verdana", 16, true);
        titre.colour = Qt::white;
        titre.opaque = false; // white on the background's title band
        // The module's drawing: element name, box and stretch come from the layout; its file
        // (l.dessin) is loaded before print.
        p.Add(TElementKind::Picture, l.image, l.zone).stretch = l.etire;

        for (const TSlotLayout& s : l.elements) {
            TPrintElement& e = p.Add(s.kind, s.nom, s.box);
            e.font = s.font;
            e.colour = s.colour;
            e.stretch = s.stretch;
            e.align = s.align;
            e.text = s.texte;
            // Every line element prints red, whatever colour the layout gave it.
            if (s.kind == TElementKind::Line) {
                e.colour = Qt::red;
                // Three pixels at 96 per inch: 3 × 25.4 / 96 ≈ 0.79 mm.
                e.penWidth = 3 * 25.4 / 96; // three screen pixels
            }
        }

        // Receives the page-number stamp of TamponneEtImprime.
        TPrintElement& num = p.Add(TElementKind::Label, QStringLiteral("LblPage_") + P, QRectF(173.3, 283.1, 26.7, 0));
        num.align = Qt::AlignRight;
        // Footer x: 21.2 mm on Kesta, 30.7 on IntAnemo, 22.2 elsewhere.
        const double piedX = P == QStringLiteral("Kesta") ? 21.2 : anemo ? 30.7 : 22.2;
        TPrintElement& pied = p.Add(TElementKind::Memo, QStringLiteral("MemoPiedDePage_") + P, QRectF(piedX, 284.2, 123.3, 0));
        pied.font = Police("MS Sans Serif", 8, true);
        pied.colour = kBleu;

        // The page object stays at its address after the unique_ptr moves into Pages, so the
        // hook's pointer stays valid while the dialog holds the page.
        TPrintPage* brut = page.get();
        p.beforePrint = [this, brut] { AvantImpressionModule(*brut); };
        Pages.push_back(std::move(page));
    }
}

// ---- the run --------------------------------------------------------------------------

void TDlg_PrintConn::ImprimeConnexions(int langue, TConfig_Etendu* config)
{
    // The table is reloaded on every run, even when no configuration is given.
    ChargeTable();
    Langue = std::clamp(langue, 0, NbLangues - 1);
    if (config == nullptr)
        return;

    // A fresh printer per run, so no setting of a previous run carries over.
    Imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Cancelling the printer choice ends the run without printing anything.
    if (!PrinterChooser().ChoosePrinter(*Imprimante, this))
        return;
    // Only a PDF output keeps its file name; for any other output the name stays empty and
    // ImprimePage leaves the output file alone.
    FichierChoisi = Imprimante->outputFormat() == QPrinter::PdfFormat ? Imprimante->outputFileName() : QString();
    CouleurChoisie = Imprimante->colorMode() == QPrinter::Color;
    // The user's colour, duplex and tray are saved because the cover job overwrites them on the
    // same printer; ImprimePage restores them for every other page.
    RectoVersoChoisi = int(Imprimante->duplex());
    BacChoisi = int(Imprimante->paperSource());

    try {
        ImprimePageDeGarde(config);
        // Module pages are numbered from 1; the cover is job 0 and carries no number.
        unsigned char NumPage = 1;
        // Keypads, power modules, then Ostrel and interfaces: the order the cover's summary lists
        // them in, which keeps its page numbers right.
        ImprimePagesClaviers(config, NumPage);
        ImprimePagesModPui(config, NumPage);
        ImprimePagesInterfaces(config, NumPage);
    } catch (const PageNonImprimee& e) {
        Prompt().Message(QStringLiteral("Impression interrompue : la page %1 n'a pas pu être imprimée.")
                             .arg(e.page)
                             .toStdString(),
                         QStringLiteral("Impression").toStdString(), PromptButtons::Ok, PromptIcon::Error);
    }
}

void TDlg_PrintConn::ImprimePage(TPrintPage& page, int numeroJob)
{
    QPrinter& imprimante = *Imprimante;
    imprimante.setDocName(page.title);
    // Every job is reset to one copy of A4 portrait, over whatever the printer dialog chose.
    imprimante.setCopyCount(1);
    // Full page: element coordinates are measured from the paper's corner, not from the printable
    // area.
    imprimante.setFullPage(true);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    imprimante.setPageOrientation(QPageLayout::Portrait);
    if (page.asksColourOneSided) {
        imprimante.setColorMode(QPrinter::Color);
        imprimante.setDuplex(QPrinter::DuplexNone);
        imprimante.setPaperSource(QPrinter::FormSource);
    } else {
        imprimante.setColorMode(CouleurChoisie ? QPrinter::Color : QPrinter::GrayScale);
        imprimante.setDuplex(QPrinter::DuplexMode(RectoVersoChoisi));
        imprimante.setPaperSource(QPrinter::PaperSource(BacChoisi));
    }
    if (!FichierChoisi.isEmpty()) {
        // A printer that writes a file gets one file per job, numbered like the pages,
        // so a later job never overwrites an earlier one.
        QString nom = FichierChoisi;
        // Job 0, the cover, keeps the chosen name: with out/conn.pdf, job 3 writes out/conn-3.pdf.
        // completeBaseName keeps inner dots (a.b.pdf becomes a.b-3.pdf); a name without suffix
        // gets none added.
        if (numeroJob > 0) {
            const QFileInfo info(FichierChoisi);
            nom = info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('-')
                + QString::number(numeroJob);
            if (!info.suffix().isEmpty())
                nom += QLatin1Char('.') + info.suffix();
        }
        imprimante.setOutputFileName(nom);
    }

    // Description for the failure message: the quoted title label followed by the page title in
    // brackets, or only the quoted page title when the label is missing or empty.
    const QString nomPage = [&] {
        const TPrintElement* titre = page.Find(QStringLiteral("LblTitre_") + page.Name().mid(3));
        if (titre != nullptr && !titre->text.isEmpty())
            return QStringLiteral("\"%1\" (%2)").arg(titre->text, page.title);
        return QStringLiteral("\"%1\"").arg(page.title);
    }();

    QPainter painter;
    // Each page opens and closes its own painter, so every page is a separate job; a device that
    // cannot start throws before the hook runs.
    if (!painter.begin(&imprimante))
        throw PageNonImprimee(nomPage);
    if (page.beforePrint)
        page.beforePrint();
    // Scale in printer dots per millimetre: at 1200 dpi, 1200 / 25.4 ≈ 47.2.
    page.Render(painter, imprimante.resolution() / 25.4);
    // end() reports whether the job was finished; a failure there also stops the run.
    if (!painter.end())
        throw PageNonImprimee(nomPage);
}

void TDlg_PrintConn::TamponneEtImprime(TPrintPage& page, unsigned char& NumPage)
{
    const QString tampon = Texte(5) + QLatin1Char(' ') + QString::number(NumPage) + QLatin1Char('/')
        + QString::number(NbPagesTotal);
    page[QStringLiteral("LblPage_") + page.Name().mid(3)].text = tampon;
    // Also serves as the document name and in the failure message.
    page.title = tampon;
    // The job number is the page number before the increment, so a PDF output's file suffix
    // matches the printed page number.
    const int job = NumPage;
    ++NumPage;
    ImprimePage(page, job);
}

// ---- cover and summary ----------------------------------------------------------------

void TDlg_PrintConn::ImprimePageDeGarde(TConfig_Etendu* config)
{
    TPrintPage& p = *Page(QStringLiteral("QR_PdG"));
    // GetDate gives the framework's date-time value, decoded by DepuisDateFramework.
    const QDateTime creation = DepuisDateFramework(config->GetDate());
    p[QStringLiteral("LblDateCreation")].text
        = Texte(12) + QLocale::system().toString(creation.date(), QLocale::ShortFormat);
    p[QStringLiteral("LblHeureCreation")].text = Texte(13) + FormatHeure(creation.time());
    p[QStringLiteral("LblOutil")].text = Texte(14) + DepuisModele(config->GetGenerateur());
    p[QStringLiteral("LblDesConfig")].text = DepuisModele(config->GetDescription());

    TArchiHard* hard = config->ArchiHard;
    // page starts at 1 and moves on with every listed page, exactly as NumPage does in the
    // printing functions; ligne is the summary line and moves on per line.
    unsigned char page = 1;
    unsigned char ligne = 0;

    std::vector<TModCde*> ostrels;
    // Keypads sit at Modul_5 and Modul_6; Ostrel modules found there are set aside and listed
    // later, where they print.
    for (int n = 5; n <= 6; ++n) {
        TModCde* m = hard->GetModCde("Modul_" + std::to_string(n));
        if (m == nullptr)
            continue;
        switch (m->GetTypeModul()) {
        case TypeKesta:
        case TypeValmo:
        case TypeSorvel:
        case TypeQuarnel:
            AjouteLigneModCde(m, page, ligne);
            break;
        case TypeDrenik:
            AjouteLigneModCde(m, page, ligne);
            ++page; // its second page is not listed
            break;
        case TypeOstrel:
            // Every Ostrel module found gets a page of its own (Modul_5 and Modul_6 alike),
            // so every one is listed and counted.
            ostrels.push_back(m);
            break;
        default:
            break;
        }
    }
    // A blank summary line between groups.
    ++ligne;

    TModPui* cavro = nullptr;
    for (int n = 0; n <= 4; ++n) {
        TModPui* m = hard->GetModPui("Modul_" + std::to_string(n));
        if (m == nullptr)
            continue;
        switch (m->GetTypeModul()) {
        case TypeMorwen:
        case TypeTessal:
        case TypeBrakka:
        case TypeNerith:
        case TypeHalvek:
        case TypePmv:
            AjouteLignesModPui(m, page, ligne);
            break;
        case TypeVelgan:
            AjouteLignesModPui(m, page, ligne);
            ++page; // its second electrical page is not listed
            break;
        case TypeCavro:
            cavro = m; // a later one replaces an earlier one
            break;
        default:
            break;
        }
    }
    ++ligne;

    // Cavro comes after every other power module, as ImprimePagesModPui prints it last.
    if (cavro != nullptr)
        AjouteLigneCavro(cavro, page, ligne);
    ++ligne;

    // Ostrel pages print at the start of ImprimePagesInterfaces, after the power modules, so they
    // are listed here.
    for (TModCde* m : ostrels)
        AjouteLigneModCde(m, page, ligne);
    ++ligne;

    for (int n = 10; n <= 12; ++n) {
        TModInt* m = hard->GetModInt("ModInt_" + std::to_string(n));
        // Interface modules of other types print no page, so they are not listed.
        if (m != nullptr && (m->GetTypeModul() == TypeIntChauff || m->GetTypeModul() == TypeIntAnemo))
            AjouteLigneModInt(m, page, ligne);
    }

    // page moved on once per module page: one Kesta (1 to 2) and one Morwen (2 to 4) give 3 pages
    // in all.
    NbPagesTotal = static_cast<unsigned char>(page - 1);
    // Printed once the summary labels exist; the cover is job 0.
    ImprimePage(p, 0);
}

namespace {

// A summary label: created at run time on the cover, at the given line of the summary.
TPrintElement& LabelSommaire(TPrintPage& p, unsigned char ligne, const QString& texte)
{
    const double px = 25.4 / 96; // the cover was laid out in screen pixels
    // Counts the summary labels already on the cover so each new one gets a name of its own.
    int n = 0;
    for (const auto& e : p.Elements())
        if (e->name.startsWith(QStringLiteral("LblLigneSommaire_")))
            ++n;
    TPrintElement& e = p.Add(TElementKind::Label, QStringLiteral("LblLigneSommaire_%1").arg(n),
                             QRectF(195 * px, (455 + 15 * ligne) * px, 0, 0));
    e.font = Police("Arial", 10);
    e.colour = kBleu;
    e.text = texte;
    return e;
}

QString Pointilles(const QString& motPage, unsigned char page)
{
    // 97 dots, then the page word and number; the module's names go on the same spot of the same
    // line.
    return QString(97, QLatin1Char('.')) + motPage + QString::number(page);
}

} // namespace

namespace {

// A module line: the dotted label ending in the page number, then the module's names over
// the start of the dots.
void LigneModule(TPrintPage& p, const QString& motPage, const std::string& utilisateur,
                 const std::string& generique, unsigned char& page, unsigned char& ligne)
{
    LabelSommaire(p, ligne, Pointilles(motPage, page));
    LabelSommaire(p, ligne, DepuisModele(utilisateur) + QStringLiteral(" [") + DepuisModele(generique)
                                + QLatin1Char(']'));
    // A module with one page takes one summary line and one page.
    ++ligne;
    ++page;
}

} // namespace

void TDlg_PrintConn::AjouteLigneModCde(TModCde* module, unsigned char& page, unsigned char& ligne)
{
    LigneModule(*Page(QStringLiteral("QR_PdG")), Texte(5), module->GetUserName(), module->GetGenericName(), page, ligne);
}

void TDlg_PrintConn::AjouteLigneCavro(TModPui* module, unsigned char& page, unsigned char& ligne)
{
    LigneModule(*Page(QStringLiteral("QR_PdG")), Texte(5), module->GetUserName(), module->GetGenericName(), page, ligne);
}

void TDlg_PrintConn::AjouteLigneModInt(TModInt* module, unsigned char& page, unsigned char& ligne)
{
    LigneModule(*Page(QStringLiteral("QR_PdG")), Texte(5), module->GetUserName(), module->GetGenericName(), page, ligne);
}

void TDlg_PrintConn::AjouteLignesModPui(TModPui* module, unsigned char& page, unsigned char& ligne)
{
    TPrintPage& p = *Page(QStringLiteral("QR_PdG"));
    // A power module takes a name line, then a mechanical and an electrical line each with its
    // page, then one blank line: ligne + 4 and page + 2.
    LabelSommaire(p, ligne, DepuisModele(module->GetUserName()) + QStringLiteral(" [")
                                + DepuisModele(module->GetGenericName()) + QLatin1Char(']'));
    LabelSommaire(p, static_cast<unsigned char>(ligne + 1), Pointilles(Texte(5), page));
    LabelSommaire(p, static_cast<unsigned char>(ligne + 1), QStringLiteral("    - ") + Texte(3));
    LabelSommaire(p, static_cast<unsigned char>(ligne + 2), Pointilles(Texte(5), static_cast<unsigned char>(page + 1)));
    LabelSommaire(p, static_cast<unsigned char>(ligne + 2), QStringLiteral("    - ") + Texte(4));
    page = static_cast<unsigned char>(page + 2);
    ligne = static_cast<unsigned char>(ligne + 4);
}

void TDlg_PrintConn::QR_PdGBeforePrint()
{
    TPrintPage& p = *Page(QStringLiteral("QR_PdG"));
    // Pictures are reloaded on each print; a missing file leaves the element with the null picture
    // ChargeImage returns.
    auto charge = [&](const char* image, const char* fichier) {
        TPrintElement& e = p[QString::fromUtf8(image)];
        e.picture = ChargeImage("Print", QString::fromUtf8(fichier));
    };
    charge("ImgFond", "PdG_Wall.bmp");
    charge("ImgLogoKorv", "PdG_LogoKorv.bmp");
    charge("ImgLogoSav", "PdG_LogoKorv.bmp");
    charge("ImgNumAzur", "PdG_NumAzur.bmp");
    p[QStringLiteral("LblDateImpression")].text = Texte(0);
    p[QStringLiteral("LblTitreAffConn")].text = Texte(1);
    p[QStringLiteral("LblSommaire")].text = Texte(2);
    p[QStringLiteral("MemoSav")].lines = QStringList{Texte(6)};
    p[QStringLiteral("MemoDescSav")].lines = QStringList{Texte(7), Texte(8), Texte(9)};
    p[QStringLiteral("MemoPiedDePage")].lines = QStringList{Texte(10), Texte(11)};
}

// ---- module pages: common parts -------------------------------------------------------

void TDlg_PrintConn::AvantImpressionModule(TPrintPage& page)
{
    // Page name without QR_, the same key as its layout and kFixes entry.
    const QString P = page.Name().mid(3);
    const TPageLayout* layout = nullptr;
    // The last matching layout is used; with none, nothing below is filled.
    for (const TPageLayout& l : PrintLayout())
        if (l.cle == P)
            layout = &l;
    if (layout == nullptr)
        return;

    // Cleared before each load: a missing file leaves the picture empty, never the one
    // an earlier module's page showed.
    page[QStringLiteral("Img_Fond_") + P].picture = ChargeImage("Print", QStringLiteral("Mod_Wall.bmp"));
    page[layout->image].picture = ChargeImage("Print", layout->dessin);
    page[QStringLiteral("LblDateImpr_") + P].text = Texte(0);

    // Parsing of an entry: Lbl_Kesta_EntreeBus=23 sets that label to Texte(23); an item with ':'
    // sets the text after the colon, every '~' turned into a blank.
    for (const TFixes& f : kFixes) {
        if (P != QString::fromUtf8(f.cle))
            continue;
        const QStringList items = QString::fromUtf8(f.fixes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& item : items) {
            const int egal = item.indexOf(QLatin1Char('='));
            // egal > 0: an '=' needs a name before it; items without one are read as label:text.
            if (egal > 0) {
                page[item.left(egal)].text = Texte(item.mid(egal + 1).toInt());
            } else {
                const int deux = item.indexOf(QLatin1Char(':'));
                page[item.left(deux)].text = item.mid(deux + 1).replace(QLatin1Char('~'), QLatin1Char(' '));
            }
        }
    }
    page[QStringLiteral("MemoPiedDePage_") + P].lines = QStringList{Texte(10), Texte(11)};
}

// ---- slot helpers ---------------------------------------------------------------------

namespace {

template <class T>
QString Legende(const T* borne, const QString& nonDefinie, const QString& nonUtilisee, unsigned char cut = 0)
{
    // Caption rules in order: no object gives Error, a slot whose GetUsed is not 1 gives the
    // unused text, an empty user label gives the undefined text. Example: "Frein (-)" with cut 4
    // prints "Frein".
    if (borne == nullptr)
        return kError;
    if (borne->GetUsed() != 1)
        return nonUtilisee;
    QString texte = DepuisModele(borne->GetUserLabel());
    if (texte.isEmpty())
        return nonDefinie;
    texte.chop(cut);
    return texte;
}

} // namespace

void TDlg_PrintConn::AfficheEntLog(TModPui* module, unsigned char position, TPrintElement& label, unsigned char cut)
{
    // Logic inputs may drop a suffix (cut); analog inputs and outputs print their label whole.
    label.text = Legende(module->GetEntLog(position), Texte(21), Texte(20), cut);
}

void TDlg_PrintConn::AfficheEntAnalog(TModPui* module, unsigned char position, TPrintElement& label)
{
    label.text = Legende(module->GetEntAnalog(position), Texte(21), Texte(20));
}

void TDlg_PrintConn::AfficheSortie(TModPui* module, unsigned char position, TPrintElement& label)
{
    label.text = Legende(module->GetSortie(position), Texte(21), Texte(20));
}

void TDlg_PrintConn::AfficheEntLogModCde(TModCde* module, unsigned char position, TPrintElement& label)
{
    label.text = Legende(module->GetEntLog(position), Texte(21), Texte(20));
}

void TDlg_PrintConn::AfficheTouche(TModCde* module, unsigned char position, TPrintElement* label,
                                   TPrintElement& picture, bool circular)
{
    picture.picture = QImage(); // never an earlier keypad's pictogram
    const TTouche* touche = module->GetTouche(position);
    // No key at that position: the label says Error and the picture stays empty.
    if (touche == nullptr) {
        if (label != nullptr)
            label->text = kError;
        return;
    }
    if (label != nullptr) {
        const QString texte = DepuisModele(touche->GetUserLabel());
        // An empty user label prints the undefined text.
        label->text = texte.isEmpty() ? Texte(21) : texte;
    }
    // Round keys load the .trm pictogram, the others .tcm, both from the Touches picture folder.
    const QString nom = DepuisModele(touche->GetImageFile()) + (circular ? QStringLiteral(".trm") : QStringLiteral(".tcm"));
    picture.picture = ChargeImage("Touches", nom);
}

void TDlg_PrintConn::AffichePad(TModCde* module, unsigned char position, TPrintElement& picture, bool large)
{
    picture.picture = QImage();
    const TTouche* touche = module->GetTouche(position);
    if (touche == nullptr)
        return;
    // The large pad loads .pd10, the small one .pd6.
    const QString nom = DepuisModele(touche->GetImageFile()) + (large ? QStringLiteral(".pd10") : QStringLiteral(".pd6"));
    picture.picture = ChargeImage("Touches", nom);
}

void TDlg_PrintConn::AfficheVoyant(TModCde* module, unsigned char position, TPrintElement& label)
{
    const TVoyant* voyant = module->GetVoyant(position);
    // Switched on in both cases: an "Error" left hidden by an earlier bar-graph keypad
    // would hide the fault.
    label.enabled = true;
    if (voyant == nullptr) {
        label.text = kError;
        return;
    }
    const QString texte = DepuisModele(voyant->GetUserLabel());
    label.text = texte.isEmpty() ? Texte(21) : texte;
}

// ---- keypad pages ---------------------------------------------------------------------

void TDlg_PrintConn::ImprimePagesClaviers(TConfig_Etendu* config, unsigned char& NumPage)
{
    // Only these two slots hold keypads; Ostrel modules in them print later with the interfaces.
    for (int n = 5; n <= 6; ++n) {
        TModCde* m = config->ArchiHard->GetModCde("Modul_" + std::to_string(n));
        if (m == nullptr)
            continue;
        switch (m->GetTypeModul()) {
        case TypeKesta: ImprimeKesta(m, NumPage); break;
        case TypeValmo: ImprimeValmo(m, NumPage); break;
        case TypeDrenik: ImprimeDrenik(m, NumPage); break;
        case TypeSorvel: ImprimeSorvel(m, NumPage); break;
        case TypeQuarnel: ImprimeQuarnel(m, NumPage); break;
        default: break;
        }
    }
}

namespace {

// Nom("Lbl_T%1_%2", 3, "Kesta") gives Lbl_T3_Kesta.
QString Nom(const char* format, int n, const QString& P)
{
    return QString::fromUtf8(format).arg(n).arg(P);
}

} // namespace

void TDlg_PrintConn::ImprimeKesta(TModCde* module, unsigned char& NumPage)
{
    TPrintPage& p = *Page(QStringLiteral("QR_Kesta"));
    const QString P = QStringLiteral("Kesta");
    p[QStringLiteral("LblTitre_Kesta")].text = DepuisModele(module->GetUserName());
    // Element i + 1 shows key touches[i]: T1 shows key 4, T2 key 2, T3 key 0, T4 key 5 and so on.
    const std::array<unsigned char, 6> touches = {4, 2, 0, 5, 3, 1};
    for (int i = 0; i < 6; ++i)
        AfficheTouche(module, touches[i], &p[Nom("Lbl_T%1_%2", i + 1, P)], p[Nom("Img_T%1_%2", i + 1, P)], true);
    // The single light of the Kesta page is position 7.
    AfficheVoyant(module, 7, p[QStringLiteral("Lbl_V1_Kesta")]);
    TamponneEtImprime(p, NumPage);
}

void TDlg_PrintConn::ImprimeValmo(TModCde* module, unsigned char& NumPage)
{
    TPrintPage& p = *Page(QStringLiteral("QR_Valmo"));
    const QString P = QStringLiteral("Valmo");
    p[QStringLiteral("LblTitre_Valmo")].text = DepuisModele(module->GetUserName());
    const std::array<unsigned char, 8> touches = {6, 4, 2, 0, 7, 5, 3, 1};
    for (int i = 0; i < 8; ++i)
        AfficheTouche(module, touches[i], &p[Nom("Lbl_T%1_%2", i + 1, P)], p[Nom("Img_T%1_%2", i + 1, P)], true);
    // With a bar graph, the six light captions are switched off and their shapes lose their
    // outline; otherwise lights 9 to 14 fill them.
    const bool barGraph = module->GetBarGraph() == 1;
    for (int i = 0; i < 6; ++i) {
        TPrintElement& label = p[Nom("Lbl_V%1_%2", i + 1, P)];
        if (barGraph)
            label.enabled = false;
        else
            AfficheVoyant(module, static_cast<unsigned char>(9 + i), label);
        p[Nom("Shp_V%1_%2", i + 1, P)].penVisible = !barGraph;
    }
    TamponneEtImprime(p, NumPage);
}

void TDlg_PrintConn::ImprimeDrenik(TModCde* module, unsigned char& NumPage)
{
    TPrintPage& p1 = *Page(QStringLiteral("QR_Drenik"));
    TPrintPage& p2 = *Page(QStringLiteral("QR_Drenik_2"));
    const QString nom = DepuisModele(module->GetUserName());
    // Page 1 holds keys 0 to 11, page 2 the lights, each pair below giving a caption and its light
    // position; the titles end in (1/2) and (2/2).
    p1[QStringLiteral("LblTitre_Drenik")].text = nom + QStringLiteral(" (1/2)");
    for (int i = 0; i < 12; ++i)
        AfficheTouche(module, static_cast<unsigned char>(i), &p1[Nom("Lbl_T%1_%2", i + 1, QStringLiteral("Drenik"))],
                      p1[Nom("Img_T%1_%2", i + 1, QStringLiteral("Drenik"))], true);
    p2[QStringLiteral("LblTitre_Drenik_2")].text = nom + QStringLiteral(" (2/2)");
    const std::pair<const char*, unsigned char> voyants[] = {
        {"Lbl_V2_Drenik_2", 21}, {"Lbl_V3_Drenik_2", 20}, {"Lbl_V4_Drenik_2", 19}, {"Lbl_V5_Drenik_2", 18},
        {"Lbl_V6_Drenik_2", 1},  {"Lbl_V7_Drenik_2", 2},  {"Lbl_V8_Drenik_2", 3},  {"Lbl_V9_Drenik_2", 4},
        {"Lbl_V10_Drenik_2", 16}, {"Lbl_V11_Drenik_2", 17}, {"Lbl_V1_Drenik", 22}, {"Lbl_V2_Drenik", 21},
        {"Lbl_V3_Drenik", 20},   {"Lbl_V4_Drenik", 19},   {"Lbl_V5_Drenik", 18},   {"Lbl_V6_Drenik", 17},
    };
    for (const auto& [label, position] : voyants)
        AfficheVoyant(module, position, p2[QString::fromUtf8(label)]);
    // Page 1 takes the current number, page 2 the next.
    TamponneEtImprime(p1, NumPage);
    TamponneEtImprime(p2, NumPage);
}

void TDlg_PrintConn::ImprimeSorvel(TModCde* module, unsigned char& NumPage)
{
    TPrintPage& p = *Page(QStringLiteral("QR_Sorvel"));
    const QString P = QStringLiteral("Sorvel");
    p[QStringLiteral("LblTitre_Sorvel")].text = DepuisModele(module->GetUserName());
    // Sorvel keys show pictograms only, no caption, in the square form; its three lights are
    // positions 18 to 20.
    for (int i = 0; i < 18; ++i)
        AfficheTouche(module, static_cast<unsigned char>(i), nullptr, p[Nom("Img_T%1_%2", i + 1, P)], false);
    for (int i = 0; i < 3; ++i)
        AfficheVoyant(module, static_cast<unsigned char>(18 + i), p[Nom("Lbl_V%1_%2", i + 1, P)]);
    TamponneEtImprime(p, NumPage);
}

void TDlg_PrintConn::ImprimeQuarnel(TModCde* module, unsigned char& NumPage)
{
    TPrintPage& p = *Page(QStringLiteral("QR_Quarnel"));
    const QString P = QStringLiteral("Quarnel");
    p[QStringLiteral("LblTitre_Quarnel")].text = DepuisModele(module->GetUserName());
    // Elements Img_T7 to Img_T26 show keys 6 to 25; the pads use positions 0 and 3, and the 15
    // lights positions 26 to 40.
    for (int k = 7; k <= 26; ++k)
        AfficheTouche(module, static_cast<unsigned char>(k - 1), nullptr, p[Nom("Img_T%1_%2", k, P)], false);
    AffichePad(module, 0, p[QStringLiteral("Img_Pad6_Quarnel")], false);
    AffichePad(module, 3, p[QStringLiteral("Img_Pad10_Quarnel")], true);
    for (int i = 0; i < 15; ++i)
        AfficheVoyant(module, static_cast<unsigned char>(26 + i), p[Nom("Lbl_V%1_%2", i + 1, P)]);
    TamponneEtImprime(p, NumPage);
}

// ---- power-module pages ---------------------------------------------------------------

namespace {

void RemplitBroches(TDlg_PrintConn& f, TModPui* module, TPrintPage& a, TPrintPage* b, const TBroches& broches)
{
    for (const TBroche& br : broches) {
        const QString nom = QString::fromStdString(br.label);
        // A pin goes on page a when a has an element of that name or when there is no second page,
        // otherwise on b; for Velgan, a is the second electrical page.
        TPrintPage& page = a.Find(nom) != nullptr || b == nullptr ? a : *b;
        TPrintElement& label = page[nom];
        switch (br.genre) {
        case TGenre::EntLog: f.AfficheEntLog(module, br.position, label, br.cut); break;
        case TGenre::EntAnalog: f.AfficheEntAnalog(module, br.position, label); break;
        case TGenre::Sortie: f.AfficheSortie(module, br.position, label); break;
        }
    }
}

} // namespace

void TDlg_PrintConn::ImprimePagesModPui(TConfig_Etendu* config, unsigned char& NumPage)
{
    // Cavro is held back and printed after the other power modules; with several, the last one
    // found is printed.
    TModPui* cavro = nullptr;
    for (int n = 0; n <= 4; ++n) {
        TModPui* m = config->ArchiHard->GetModPui("Modul_" + std::to_string(n));
        if (m == nullptr)
            continue;
        switch (m->GetTypeModul()) {
        case TypeMorwen: ImprimeMorwen(m, NumPage); break;
        case TypeTessal: ImprimeTessal(m, NumPage); break;
        case TypeBrakka: ImprimeBrakka(m, NumPage); break;
        case TypeVelgan: ImprimeVelgan(m, NumPage); break;
        case TypeNerith: ImprimeNerith(m, NumPage); break;
        case TypeHalvek: ImprimeHalvek(m, NumPage); break;
        case TypePmv: ImprimePmv(m, NumPage); break;
        case TypeCavro: cavro = m; break;
        default: break;
        }
    }
    if (cavro != nullptr)
        ImprimeCavro(cavro, NumPage);
}

// Mechanical page first, then electrical, on consecutive numbers; remplitElec fills the electrical
// page before it is stamped and printed.
void TDlg_PrintConn::ImprimeDeuxPages(TModPui* module, const QString& modele, unsigned char& NumPage,
                                      const std::function<void(TPrintPage&)>& remplitElec)
{
    const QString nom = DepuisModele(module->GetUserName());
    TPrintPage& meca = *Page(QStringLiteral("QR_Meca_") + modele);
    meca[QStringLiteral("LblTitre_Meca_") + modele].text = Texte(3) + nom;
    TamponneEtImprime(meca, NumPage);
    TPrintPage& elec = *Page(QStringLiteral("QR_Elec_") + modele);
    elec[QStringLiteral("LblTitre_Elec_") + modele].text = Texte(4) + nom;
    remplitElec(elec);
    TamponneEtImprime(elec, NumPage);
}

void TDlg_PrintConn::ImprimeMorwen(TModPui* module, unsigned char& NumPage)
{
    ImprimeDeuxPages(module, QStringLiteral("Morwen"), NumPage,
                     [&](TPrintPage& p) { RemplitBroches(*this, module, p, nullptr, BrochesMorwen()); });
}

void TDlg_PrintConn::ImprimeTessal(TModPui* module, unsigned char& NumPage)
{
    ImprimeDeuxPages(module, QStringLiteral("Tessal"), NumPage, [&](TPrintPage& p) {
        RemplitBroches(*this, module, p, nullptr, BrochesTessal());
        TPrintElement& inter = p[QStringLiteral("Img_SwitchAdr_Cellule")];
        inter.picture = QImage(); // an address without a picture shows none
        // Address 128, 130 or 132 picks one of three switch pictures; any other value prints none.
        switch (module->GetAdresseI2C()) {
        case 128: inter.picture = ChargeImage("Print", QStringLiteral("Elec_Tessal_SwA.bmp")); break;
        case 130: inter.picture = ChargeImage("Print", QStringLiteral("Elec_Tessal_SwB.bmp")); break;
        case 132: inter.picture = ChargeImage("Print", QStringLiteral("Elec_Tessal_SwC.bmp")); break;
        default: break;
        }
    });
}

void TDlg_PrintConn::ImprimeBrakka(TModPui* module, unsigned char& NumPage)
{
    ImprimeDeuxPages(module, QStringLiteral("Brakka"), NumPage,
                     [&](TPrintPage& p) { RemplitBroches(*this, module, p, nullptr, BrochesBrakka()); });
}

void TDlg_PrintConn::ImprimeNerith(TModPui* module, unsigned char& NumPage)
{
    ImprimeDeuxPages(module, QStringLiteral("Nerith"), NumPage,
                     [&](TPrintPage& p) { RemplitBroches(*this, module, p, nullptr, BrochesNerith()); });
}

void TDlg_PrintConn::ImprimeHalvek(TModPui* module, unsigned char& NumPage)
{
    ImprimeDeuxPages(module, QStringLiteral("Halv"), NumPage, [&](TPrintPage& p) {
        RemplitBroches(*this, module, p, nullptr, BrochesHalvek());
        p[QStringLiteral("Lbl_Halv_CalPC")].text = Texte(26);
        p[QStringLiteral("Lbl_Halv_BF1")].text = Texte(20);
        p[QStringLiteral("Lbl_Halv_BF2")].text = Texte(20);
    });
}

void TDlg_PrintConn::ImprimePmv(TModPui* module, unsigned char& NumPage)
{
    ImprimeDeuxPages(module, QStringLiteral("PMV"), NumPage,
                     [&](TPrintPage& p) { RemplitBroches(*this, module, p, nullptr, BrochesPmv()); });
}

void TDlg_PrintConn::ImprimeVelgan(TModPui* module, unsigned char& NumPage)
{
    const QString nom = DepuisModele(module->GetUserName());
    TPrintPage& meca = *Page(QStringLiteral("QR_Meca_Velgan"));
    meca[QStringLiteral("LblTitre_Meca_Velgan")].text = Texte(3) + nom;
    TamponneEtImprime(meca, NumPage);

    TPrintPage& elec1 = *Page(QStringLiteral("QR_Elec_Velgan"));
    TPrintPage& elec2 = *Page(QStringLiteral("QR_Elec_Velgan_2"));
    // Both electrical pages are filled before either prints, since one pin list feeds both.
    RemplitBroches(*this, module, elec2, &elec1, BrochesVelgan());
    elec1[QStringLiteral("LblTitre_Elec_Velgan")].text = Texte(4) + nom + QStringLiteral(" (1/2)");
    TamponneEtImprime(elec1, NumPage);
    elec2[QStringLiteral("LblTitre_Elec_Velgan_2")].text = Texte(4) + nom + QStringLiteral(" (2/2)");
    TamponneEtImprime(elec2, NumPage);
}

void TDlg_PrintConn::ImprimeCavro(TModPui* module, unsigned char& NumPage)
{
    TPrintPage& p = *Page(QStringLiteral("QR_Cavro"));
    RemplitBroches(*this, module, p, nullptr, BrochesCavro());
    p[QStringLiteral("LblTitre_Cavro")].text = Texte(3) + DepuisModele(module->GetUserName());
    TamponneEtImprime(p, NumPage);
}

// ---- Ostrel and interface-module pages ------------------------------------------------

void TDlg_PrintConn::ImprimePagesInterfaces(TConfig_Etendu* config, unsigned char& NumPage)
{
    // Ostrel pages first, then ModInt_10 to ModInt_12, the order the summary lists them in.
    for (int n = 5; n <= 6; ++n) {
        TModCde* m = config->ArchiHard->GetModCde("Modul_" + std::to_string(n));
        if (m != nullptr && m->GetTypeModul() == TypeOstrel)
            ImprimeOstrel(m, NumPage);
    }
    for (int n = 10; n <= 12; ++n) {
        TModInt* m = config->ArchiHard->GetModInt("ModInt_" + std::to_string(n));
        if (m == nullptr)
            continue;
        if (m->GetTypeModul() == TypeIntChauff)
            ImprimeIntChauff(m, NumPage);
        else if (m->GetTypeModul() == TypeIntAnemo)
            ImprimeIntAnemo(m, NumPage);
    }
}

void TDlg_PrintConn::ImprimeOstrel(TModCde* module, unsigned char& NumPage)
{
    TPrintPage& p = *Page(QStringLiteral("QR_Ostrel"));
    p[QStringLiteral("LblTitre_Ostrel")].text = DepuisModele(module->GetUserName());
    // Inputs 0 to 5 fill Lbl_Ostrel_Ent1 to Ent6.
    for (int i = 0; i < 6; ++i)
        AfficheEntLogModCde(module, static_cast<unsigned char>(i), p[QStringLiteral("Lbl_Ostrel_Ent%1").arg(i + 1)]);
    TamponneEtImprime(p, NumPage);
}

void TDlg_PrintConn::ImprimeIntChauff(TModInt* module, unsigned char& NumPage)
{
    TPrintPage& p = *Page(QStringLiteral("QR_IntChauff"));
    // Interface pages only get a title here; their captions come from kFixes before print.
    p[QStringLiteral("LblTitre_IntChauff")].text = Texte(4) + DepuisModele(module->GetUserName());
    TamponneEtImprime(p, NumPage);
}

void TDlg_PrintConn::ImprimeIntAnemo(TModInt* module, unsigned char& NumPage)
{
    TPrintPage& p = *Page(QStringLiteral("QR_IntAnemo"));
    p[QStringLiteral("LblTitre_IntAnemo")].text = Texte(4) + DepuisModele(module->GetUserName());
    TamponneEtImprime(p, NumPage);
}
