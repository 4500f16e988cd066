#include "App_Dlg_ExportConfig.h"

#include "ModelText.h"

#include "NameValidator.h"
#include "Pictures.h"
#include "Pl_Config.h"
#include "Prompt.h"
#include "QtPrompt.h"
#include "Settings.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace {

constexpr int kLangues = 5;
constexpr int kLargeur = 470;
// Height the bottom controls' documented places refer to; the window is taller by 20
// pixels per row and keeps them at the same distance from its bottom edge.
constexpr int kHauteurReference = 256;

QLabel* NouveauLabel(QWidget* parent, const QString& nom, int x, int y, bool gras)
{
    auto* l = new QLabel(parent);
    l->setObjectName(nom);
    l->move(x, y);
    if (gras) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

void Icone(QToolButton* b, const char* fichier)
{
    const QPixmap p = LoadProgramPicture(std::string("Images\\Icons\\") + fichier);
    if (!p.isNull()) {
        b->setIcon(p);
        b->setIconSize(QSize(55, 55));
    }
}

QString AvecSeparateur(QString dossier)
{
    if (!dossier.isEmpty() && !dossier.endsWith(QLatin1Char('/')))
        dossier += QLatin1Char('/');
    return dossier;
}

} // namespace

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
namespace {

// The opener belongs to the application object, which outlives every window and deletes it
// when the program ends, however it ends. One still running then would meet QProcess's own
// destructor, which kills it and waits for it, and on the way reports it finished, with a
// status its handlers take for a failure: a message box while the program goes. Its
// handlers are dropped first, then it is killed and reaped here: a killed process ends at
// once, so the exit waits for nothing and no zombie is left. A file browser it started runs
// in a process of its own and stays.
class OuvreurDossier : public QProcess {
public:
    explicit OuvreurDossier(QObject* proprietaire) : QProcess(proprietaire) {}
    ~OuvreurDossier() override
    {
        if (state() == QProcess::NotRunning)
            return;
        disconnect();
        kill();
        waitForFinished();
    }
};

} // namespace

// The desktop's opener, xdg-open, answers 0 once a program shows the folder and another
// status when none can (3: no method for a folder), which may take seconds; some openers
// stay as long as the file browser they started. QDesktopServices answers true as soon as
// the opener has started, so the opener runs here and its status, whenever it comes,
// decides. Nothing waits for it: the window takes input meanwhile.
QProcess* LanceOuvreurDossier(const QUrl& dossier, std::function<void()> echec)
{
    auto* opener = new OuvreurDossier(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({dossier.toLocalFile()});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(opener, &QProcess::finished, opener, [opener, echec](int code, QProcess::ExitStatus statut) {
        if (statut != QProcess::NormalExit || code != 0)
            echec();
        opener->deleteLater();
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, echec](QProcess::ProcessError erreur) {
        if (erreur != QProcess::FailedToStart)
            return; // a crash or a lost pipe still ends in finished
        echec(); // no opener on this machine: it never finishes
        opener->deleteLater();
    });
    opener->start();
    return opener;
}
#endif

TOuvreDossier& OuvreDossierExport()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    static TOuvreDossier ouvre = [](const QUrl& dossier, std::function<void()> echec) {
        LanceOuvreurDossier(dossier, std::move(echec));
    };
#else
    static TOuvreDossier ouvre = [](const QUrl& dossier, std::function<void()> echec) {
        if (!QDesktopServices::openUrl(dossier))
            echec();
    };
#endif
    return ouvre;
}

TAPP_Dlg_ExportConfig::TAPP_Dlg_ExportConfig(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("TAPP_Dlg_ExportConfig"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFixedSize(kLargeur, 285);

    LblTitreNomFichier = NouveauLabel(this, QStringLiteral("LblTitreNomFichier"), 15, 32, true);
    EditNomFichier = new QLineEdit(this);
    EditNomFichier->setObjectName(QStringLiteral("EditNomFichier"));
    EditNomFichier->setGeometry(50, 52, 161, 21);
    validator_ = new NameValidator(NameValidator::Rule::FileNameChars, 0, EditNomFichier);
    EditNomFichier->setValidator(validator_);
    // The box opens with the focus: the name it is given comes selected (SetNameOffered).
    EditNomFichier->setFocus();
    LblTitreListeFichiers = NouveauLabel(this, QStringLiteral("LblTitreListeFichiers"), 7, 89, true);

    ImgLogoKorvane = new QLabel(this);
    ImgLogoKorvane->setObjectName(QStringLiteral("ImgLogoKorvane"));
    ImgLogoKorvane->setGeometry(290, 20, 146, 76);
    ImgLogoKorvane->setAlignment(Qt::AlignRight | Qt::AlignTop);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    auto bouton = [this](const char* nom) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nom));
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    auto libelle = [this](const char* nom) {
        QLabel* l = NouveauLabel(this, QString::fromLatin1(nom), 0, 0, true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setWordWrap(true);
        return l;
    };
    BtnCreateFiles = bouton("BtnCreateFiles");
    LblBtnCreateFiles = libelle("LblBtnCreateFiles");
    BtnShowRep = bouton("BtnShowRep");
    LblBtnShowRep = libelle("LblBtnShowRep");
    BtnCancel = bouton("BtnCancel");
    LblBtnCancel = libelle("LblBtnCancel");
    PlaceAuxBords();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);

    FenetreAide = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
    FenetreAide->setObjectName(QStringLiteral("FenetreAide"));
    FenetreAide->setAutoFillBackground(true);
    QPalette hint = FenetreAide->palette();
    hint.setColor(QPalette::Window, QColor(255, 255, 225));
    hint.setColor(QPalette::WindowText, Qt::black);
    FenetreAide->setPalette(hint);
    FenetreAide->hide();

    textes_.reserve(kLignesTextes * kLangues);
    for (int i = 0; i < kLignesTextes * kLangues; ++i)
        textes_.append(QString());

    connect(EditNomFichier, &QLineEdit::textChanged, this, &TAPP_Dlg_ExportConfig::EditNomFichierChange);
    connect(validator_, &NameValidator::refused, this, &TAPP_Dlg_ExportConfig::EditNomFichierKeyPress);
    connect(BtnCreateFiles, &QToolButton::clicked, this, &TAPP_Dlg_ExportConfig::BtnCreateFilesClick);
    connect(BtnShowRep, &QToolButton::clicked, this, &TAPP_Dlg_ExportConfig::BtnShowRepClick);
    connect(BtnCancel, &QToolButton::clicked, this, &TAPP_Dlg_ExportConfig::BtnCancelClick);
    connect(Timer1, &QTimer::timeout, this, &TAPP_Dlg_ExportConfig::Timer1Timer);
}

// The line, the buttons and their labels keep their distance from the bottom edge, the
// logo its distance from the right edge.
void TAPP_Dlg_ExportConfig::PlaceAuxBords()
{
    const int d = height() - kHauteurReference;
    // A dialog widened for a long result keeps its buttons centred under the line.
    const int x = (width() - kLargeur) / 2;
    ImgLogoKorvane->move(290 + width() - kLargeur, 20);
    Bevel1->setGeometry(5, 107 + d, width() - 14, 2);
    BtnCreateFiles->setGeometry(35 + x, 122 + d, 61, 61);
    LblBtnCreateFiles->setGeometry(25 + x, 182 + d, 81, 31);
    BtnShowRep->setGeometry(202 + x, 122 + d, 61, 61);
    LblBtnShowRep->setGeometry(192 + x, 182 + d, 81, 31);
    BtnCancel->setGeometry(365 + x, 122 + d, 61, 61);
    LblBtnCancel->setGeometry(355 + x, 182 + d, 81, 31);
}

QString TAPP_Dlg_ExportConfig::Texte(int row) const
{
    if (row < 0 || row >= kLignesTextes)
        return {};
    return textes_[row * kLangues + std::clamp(Langue, 0, kLangues - 1)];
}

void TAPP_Dlg_ExportConfig::InitExport(int langue, const std::vector<std::string>& generiques,
                                       const std::vector<std::string>& utilisateurs, TConfig_Etendu* configuration,
                                       TGestionParam* carteParametres, const QString& nomPropose,
                                       const QString& typeFichier, const QString& dossierFichier)
{
    static const char* const lignes[kLignesTextes] = {
        "QTR 2009 - Exportation",
        "Répertoire de sauvegarde :",
        "Nom des fichiers :",
        "Liste des fichiers à créer :",
        "Créer les fichiers",
        "Fermer",
        "Ouvrir le répertoire",
        "--> Fichier créé",
        "--> Erreur de sauvegarde",
        "Répertoire de sauvegarde",
        "Le(s) fichier(s) suivant(s) existe(nt) déjà !!\n\n",
        "Voulez-vous le(s) écraser ??",
        "Un nom de fichier ne peut contenir aucun des cartères suivants :\n      / \\ : * ? \" < > |",
        "Impossible d'ouvrir le répertoire :\n",
        "",
        "",
        "--> Erreur de sauvegarde : table d'adresses des équations pleine (%1 équations pour %2 places)",
        "--> Erreur de sauvegarde : table des équations pleine (%1 octets pour %2 places)",
    };
    for (int r = 0; r < kLignesTextes; ++r)
        for (int c = 0; c < kLangues; ++c)
            textes_[r * kLangues + c] = QString::fromUtf8(lignes[r]);
    Langue = langue;
    setWindowTitle(Texte(0));
    LblTitreNomFichier->setText(Texte(2));
    LblTitreNomFichier->adjustSize();
    LblTitreListeFichiers->setText(Texte(3));
    LblTitreListeFichiers->adjustSize();
    LblBtnCreateFiles->setText(Texte(4));
    LblBtnCancel->setText(Texte(5));
    LblBtnShowRep->setText(Texte(6));
    FenetreAide->setText(Texte(12));

    Configuration = configuration;
    CarteParametres = carteParametres;
    TypeFichier = typeFichier;
    CompteurTics = 0;

    const QPixmap logo = LoadProgramPicture("Images\\Environment\\Korvane_2.bmp");
    if (!logo.isNull())
        ImgLogoKorvane->setPixmap(logo.scaled(ImgLogoKorvane->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    Icone(BtnCreateFiles, "Export_2.bmp");
    Icone(BtnShowRep, "ShowDir.bmp");
    Icone(BtnCancel, "Cancel_2.bmp");

    NbFichiers = static_cast<int>(std::min(generiques.size(), utilisateurs.size()));
    Prefixes.clear();
    NomsFichiers.clear();

    // The stored configuration folder; without one, the folder of the file just saved,
    // and without that the user's home folder.
    Repertoire = QtrSettings::PathConfig();
    if (Repertoire.isEmpty())
        Repertoire = dossierFichier;
    if (Repertoire.isEmpty())
        Repertoire = QDir::homePath();
    Repertoire = AvecSeparateur(Repertoire);

    setFixedSize(kLargeur, NbFichiers * 20 + 285);
    PlaceAuxBords();

    qDeleteAll(lignes_);
    lignes_.clear();
    for (int i = 0; i < NbFichiers; ++i) {
        const QString n = QString::number(i);
        const int y = 126 + 20 * i;
        QLabel* bloc = NouveauLabel(this, QStringLiteral("LBL_BLOC_") + n, 0, y, false);
        bloc->setFixedSize(100, 16);
        bloc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bloc->setText(DepuisModele(utilisateurs[i]) + QStringLiteral(" :"));
        QLabel* fichier = NouveauLabel(this, QStringLiteral("LBL_FICHIER_") + n, 105, y, false);
        fichier->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QLabel* etat = NouveauLabel(this, QStringLiteral("LBL_ETAT_") + n, 280, y, true);
        etat->hide();
        bloc->show();
        fichier->show();
        lignes_ << bloc << fichier << etat;
        Prefixes.append(QLatin1Char('[') + DepuisModele(generiques[i]) + QStringLiteral("] - "));
    }

    QString nom = nomPropose;
    if (nom == QStringLiteral("NULL"))
        nom = configuration != nullptr ? DepuisModele(configuration->GetDescription()) : QString();
    SetNameOffered(EditNomFichier, nom);
    EditNomFichierChange();
    FichiersCrees = false;
}

void TAPP_Dlg_ExportConfig::EditNomFichierChange()
{
    NomsFichiers.clear();
    LargeurMax = 0;
    for (int i = 0; i < NbFichiers && i < Prefixes.size(); ++i) {
        const QString nom = Prefixes[i] + EditNomFichier->text() + QStringLiteral(".cfg");
        NomsFichiers.append(nom);
        const QString n = QString::number(i);
        if (auto* l = findChild<QLabel*>(QStringLiteral("LBL_FICHIER_") + n)) {
            l->setText(nom);
            l->adjustSize();
            LargeurMax = std::max(LargeurMax, l->width());
        }
        if (auto* e = findChild<QLabel*>(QStringLiteral("LBL_ETAT_") + n))
            e->hide();
    }
}

void TAPP_Dlg_ExportConfig::EditNomFichierKeyPress()
{
    EditNomFichier->setToolTip(Texte(12));
    const QFontMetrics fm(FenetreAide->font());
    const QSize t = fm.size(0, Texte(12));
    const QPoint origine = geometry().topLeft();
    FenetreAide->setGeometry(EditNomFichier->x() + origine.x(), EditNomFichier->y() + origine.y() + 50,
                             t.width() + 15, t.height() + 5);
    FenetreAide->show();
    CompteurTics = 0;
    Timer1->start();
}

void TAPP_Dlg_ExportConfig::Timer1Timer()
{
    if (CompteurTics >= 2) {
        CompteurTics = 0;
        FenetreAide->hide();
        Timer1->stop();
        return;
    }
    ++CompteurTics;
}

void TAPP_Dlg_ExportConfig::BtnCreateFilesClick()
{
    QString question = Texte(10);
    bool existe = false;
    for (int i = 0; i < NbFichiers; ++i) {
        if (auto* e = findChild<QLabel*>(QStringLiteral("LBL_ETAT_") + QString::number(i)))
            e->hide();
        if (i < NomsFichiers.size() && QFileInfo::exists(Repertoire + NomsFichiers[i])) {
            question += QStringLiteral("   - ") + NomsFichiers[i] + QLatin1Char('\n');
            existe = true;
        }
    }
    if (existe) {
        question += QLatin1Char('\n') + Texte(11);
        if (Prompt().Message(question.toStdString(), windowTitle().toStdString(), PromptButtons::YesNo,
                             PromptIcon::Warning)
            != PromptAnswer::Yes)
            return;
    }

    std::array<unsigned char, 7> resultats{};
    if (Configuration != nullptr) {
        std::vector<std::string> noms;
        for (const QString& n : NomsFichiers)
            noms.push_back(n.toStdString());
        Configuration->CreeFichiersCfg(Repertoire.toStdString(), noms, CarteParametres, Langue, resultats,
                                       TypeFichier.toStdString());
    }

    // OK is answered only when this export wrote every file, so a caller never takes a
    // failed export for a done one.
    bool tous = NbFichiers > 0;
    int droite = 0;
    const int maitre = Configuration != nullptr ? Configuration->IndexImageMaitre(TypeFichier.toStdString()) : -1;
    for (int i = 0; i < NbFichiers; ++i) {
        const bool ecrit = i < static_cast<int>(resultats.size()) && resultats[i] == 1;
        tous = tous && ecrit;
        auto* e = findChild<QLabel*>(QStringLiteral("LBL_ETAT_") + QString::number(i));
        if (e == nullptr)
            continue;
        e->move(LargeurMax + 120, e->y());
        QPalette p = e->palette();
        p.setColor(QPalette::WindowText, ecrit ? QColor(0, 128, 0) : QColor(255, 0, 0));
        e->setPalette(p);
        e->setText(ecrit ? Texte(7) : (i == maitre ? MotifEchecMaitre() : Texte(8)));
        e->adjustSize();
        e->show();
        droite = std::max(droite, e->geometry().right());
    }
    // A result that says why the master's image failed can be longer than the dialog: the
    // dialog widens to show it whole, and is back to its own width when the results fit.
    if (const int largeur = std::max(kLargeur, droite + 15); largeur != width()) {
        setFixedSize(largeur, height());
        PlaceAuxBords();
    }
    FichiersCrees = tous;
}

QString TAPP_Dlg_ExportConfig::MotifEchecMaitre() const
{
    // The interlock tables are the one place a valid configuration can outgrow the master's
    // memory: the row says which table and by how much.
    const TConfig_Etendu::TRemplissageAsservissements r = Configuration->RemplissageAsservissements(CarteParametres);
    if (r.EquationsDebordent())
        return Texte(16).arg(r.equations).arg(r.placesEquations);
    if (r.OctetsDebordent())
        return Texte(17).arg(r.octets).arg(r.placesOctets);
    return Texte(8);
}

// Only a folder that exists, and only as the one argument of the desktop's opener (or as a
// URL to the desktop's URL service where there is no such opener): the path is never part of
// a command line a shell would read. The click returns at once; the opener is left to run.
void TAPP_Dlg_ExportConfig::BtnShowRepClick()
{
    // The answer may come after the dialog is gone: the message is made now.
    const std::string message = (Texte(13) + QDir::toNativeSeparators(Repertoire)).toStdString();
    const std::string titre = Texte(0).toStdString();
    const QFileInfo dossier(Repertoire);
    // A folder gone, or no file browser on the machine: say so rather than do nothing; the
    // second is known only when the opener ends.
    if (!dossier.isDir()) {
        Prompt().Message(message, titre, PromptButtons::Ok, PromptIcon::Warning);
        return;
    }
    // The windows this dialog belongs to, nearest first (the editor, then the home window):
    // the only ones sure to outlast it.
    QList<QPointer<QWidget>> proprietaires;
    for (QWidget* w = parentWidget(); w != nullptr; w = w->window()->parentWidget())
        proprietaires.append(w->window());
    // A late answer must not stop whatever the user is doing then: it waits for nobody. It
    // goes over the nearest of those windows still shown, never over a passing question
    // that would take it along when it closes; with none shown, over the farthest one left
    // (the home window, hidden under another tool).
    OuvreDossierExport()(QUrl::fromLocalFile(dossier.absoluteFilePath()), [message, titre, proprietaires] {
        QWidget* dessus = nullptr;
        for (QWidget* w : proprietaires) {
            if (w == nullptr)
                continue;
            dessus = w;
            if (w->isVisible())
                break;
        }
        ScopedPromptParent garde(dessus);
        Prompt().Notice(message, titre, PromptIcon::Warning);
    });
}

void TAPP_Dlg_ExportConfig::BtnCancelClick()
{
    done(FichiersCrees ? QDialog::Accepted : QDialog::Rejected);
}
