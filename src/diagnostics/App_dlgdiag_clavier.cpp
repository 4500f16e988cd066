/*
 * Builds and drives a keypad diagnostic frame from a model's table. The constructor creates every
 * control and both timers; InitFrame builds the shared keypad view, sets the texts, loads the
 * pictures and places the controls over the photo. ChargeModule binds a module, loads each key's
 * pictogram and resets the display; MajAffichage either falls back to the blinking not-available
 * state or draws key and lamp states. anneaux_, images_ and lampes_ hold one entry per row of the
 * model's matching list, in the same order, and the loops index them together.
 */
#include "App_dlgdiag_clavier.h"

#include "ModelText.h"

#include "KeypadStageView.h"
#include "Pictures.h"
#include "Pl_ModCde.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimer>

std::shared_ptr<TKeypadStageView> TFrameDiagClavier::VueClavier;

TFrameDiagClavier::TFrameDiagClavier(QWidget* parent, const TModeleDiagClavier& modele)
    : TFrameDiagModule(parent), modele_(modele)
{
    setFixedSize(910, 655);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    Construit();
}

void TFrameDiagClavier::Construit()
{
    GrpDescModule = new QGroupBox(this);
    GrpDescModule->setObjectName(QStringLiteral("GrpDescModule"));
    GrpDescModule->setGeometry(10, 8, 221, 106);
    // Each row pairs the object names of a title and its value; the loop puts row i at y = 22 + 20
    // * i, so the fourth row sits at y 82.
    static const char* const kNoms[4][2] = {
        {"LblId_Titre", "LblId_Value"},
        {"LblAdrI2C_Titre", "LblAdrI2C_Value"},
        {"LblUserLabel_Titre", "LblUserLabel_Value"},
        {"LblGenericLabel_Titre", "LblGenericLabel_Value"},
    };
    static const char* const kTitres[4] = {"Identifiant :", "Adresse I2C :", "Nom donné :", "Nom générique :"};
    GrpDescModule->setTitle(QStringLiteral("Module"));
    for (int i = 0; i < 4; ++i) {
        titres_[i] = new QLabel(QString::fromUtf8(kTitres[i]), GrpDescModule);
        titres_[i]->setObjectName(QString::fromLatin1(kNoms[i][0]));
        titres_[i]->setGeometry(8, 22 + 20 * i, 95, 16);
        valeurs_[i] = new QLabel(GrpDescModule);
        valeurs_[i]->setObjectName(QString::fromLatin1(kNoms[i][1]));
        valeurs_[i]->setGeometry(106, 22 + 20 * i, 110, 16);
    }

    Img_LogoKorv = new TImage(this);
    Img_LogoKorv->setObjectName(QStringLiteral("Img_LogoKorv"));
    Img_LogoKorv->setGeometry(754, 8, 146, 76);
    Img_LogoKorv->SetStretch(true);
    Img_LogoKorv->SetProportional(true);

    Photo = new TImage(this);
    Photo->setObjectName(QString::fromLatin1(modele_.photoNom));
    Photo->setGeometry(modele_.px, modele_.py, modele_.pl, modele_.ph);
    Photo->SetStretch(true);
    Photo->SetProportional(true);
    Photo->SetTransparent(true);

    // InitFrame sets caption texts by finding each label by object name, so a name shared with
    // another label sets only the first one found.
    for (int i = 0; i < int(modele_.libelles.size()); ++i) {
        const TDescLibelle& d = modele_.libelles[i];
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromStdString(d.nom));
        l->setGeometry(d.x, d.y, d.l, d.h);
        if (d.titre) {
            QFont f(QStringLiteral("Georgia"));
            f.setPixelSize(19);
            f.setBold(true);
            l->setFont(f);
            l->setAlignment(Qt::AlignCenter);
        } else {
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    for (int i = 0; i < int(modele_.anneaux.size()); ++i) {
        const TDescAnneau& d = modele_.anneaux[i];
        // A ring without pictogram still adds a null entry to images_, keeping images_
        // index-aligned with anneaux_ and the model's rings; Place and ChargeModule test for that
        // null.
        TImage* image = nullptr;
        if (!d.image.empty()) {
            image = new TImage(this);
            image->setObjectName(QString::fromStdString(d.image));
            image->SetStretch(true);
            image->SetProportional(true);
            image->SetTransparent(true);
        }
        images_.append(image);
        auto* anneau = new TShape(this, d.forme);
        anneau->setObjectName(QString::fromStdString(d.anneau));
        anneau->SetPen(CouleursClavier::Rouge, d.plume);
        anneau->SetBrush(QColor());
        anneau->hide();
        anneaux_.append(anneau);
    }
    for (int i = 0; i < int(modele_.lampes.size()); ++i) {
        const TDescLampe& d = modele_.lampes[i];
        auto* lampe = new TShape(this, d.forme);
        lampe->setObjectName(QString::fromStdString(d.nom));
        lampe->SetPen(QColor(128, 128, 128), d.plume);
        lampe->setCursor(Qt::PointingHandCursor);
        lampes_.append(lampe);
    }
    for (int i = 0; i < int(modele_.clics.size()); ++i) {
        const TDescClic& d = modele_.clics[i];
        auto* s = new TImage(this);
        s->setObjectName(QString::fromStdString(d.surface));
        s->setCursor(Qt::PointingHandCursor);
        // The handler captures the index and reads the entry through modele_, a reference, so the
        // table must outlive the frame, as the function-local statics of the models here do.
        connect(s, &TImage::clicked, this, [this, i] { Demande(modele_.clics[i]); });
        surfaces_.append(s);
    }

    // Clicks pass through the not-available label to the surfaces beneath it.
    LblDiagNonDispo = new QLabel(this);
    LblDiagNonDispo->setObjectName(QStringLiteral("LblDiagNonDispo"));
    LblDiagNonDispo->setGeometry(164, 559, 581, 96);
    LblDiagNonDispo->setAlignment(Qt::AlignCenter);
    LblDiagNonDispo->setWordWrap(true);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(32);
    verdana.setBold(true);
    LblDiagNonDispo->setFont(verdana);
    QPalette p = LblDiagNonDispo->palette();
    p.setColor(QPalette::WindowText, QColor(26, 79, 147));
    LblDiagNonDispo->setPalette(p);
    LblDiagNonDispo->setAttribute(Qt::WA_TransparentForMouseEvents);
    LblDiagNonDispo->raise();

    // Neither timer starts here; MajAffichage runs one or the other: the 320 ms lamp blink with
    // live states, the 500 ms label blink without.
    TimerLedCligno = new QTimer(this);
    TimerLedCligno->setObjectName(QStringLiteral("TimerLedCligno"));
    TimerLedCligno->setInterval(320);
    connect(TimerLedCligno, &QTimer::timeout, this, &TFrameDiagClavier::TimerLedClignoTimer);
    TimerClignoDiag = new QTimer(this);
    TimerClignoDiag->setObjectName(QStringLiteral("TimerClignoDiag"));
    TimerClignoDiag->setInterval(500);
    connect(TimerClignoDiag, &QTimer::timeout, this, &TFrameDiagClavier::TimerClignoDiagTimer);
}

QPoint TFrameDiagClavier::SurPhoto(int x, int y) const
{
    // The photo is drawn from its box's top left corner, scaled to fit keeping its proportions.
    double echelle = 1.0;
    const QPixmap& p = Photo->Picture();
    if (!p.isNull() && p.width() > 0 && p.height() > 0)
        echelle = std::min(double(modele_.pl) / p.width(), double(modele_.ph) / p.height());
    // Adding 0.5 before truncating rounds the products: a 412 by 271 box with an 824 by 542
    // picture scales by 0.5, so point (99, 115) lands at (px + 50, py + 58).
    return QPoint(modele_.px + int(x * echelle + 0.5), modele_.py + int(y * echelle + 0.5));
}

// Only InitFrame calls this, after the photo is loaded, because SurPhoto's scale depends on the
// picture's size; controls keep their earlier geometry if the photo changes later.
void TFrameDiagClavier::Place()
{
    for (int i = 0; i < int(modele_.anneaux.size()); ++i) {
        const TDescAnneau& d = modele_.anneaux[i];
        const QPoint c = SurPhoto(d.cx, d.cy);
        anneaux_[i]->setGeometry(c.x() - d.l / 2, c.y() - d.h / 2, d.l, d.h);
        if (images_[i] != nullptr) {
            // A zero or negative pictogram size falls back to the ring's size.
            const int il = d.il > 0 ? d.il : d.l;
            const int ih = d.ih > 0 ? d.ih : d.h;
            images_[i]->setGeometry(c.x() - il / 2, c.y() - ih / 2, il, ih);
        }
    }
    for (int i = 0; i < int(modele_.lampes.size()); ++i) {
        const TDescLampe& d = modele_.lampes[i];
        const QPoint c = SurPhoto(d.cx, d.cy);
        lampes_[i]->setGeometry(c.x() - d.l / 2, c.y() - d.h / 2, d.l, d.h);
    }
    for (int i = 0; i < int(modele_.clics.size()); ++i) {
        const TDescClic& d = modele_.clics[i];
        // A surface lies on the lamp of its own name, which is not always the lamp it asks for.
        const QString surLampe = QString::fromStdString(d.surface).mid(3);
        const TShape* lampe = Lampe(surLampe.toLatin1().constData());
        const QPoint c = lampe != nullptr ? lampe->geometry().center() : QPoint();
        surfaces_[i]->setGeometry(c.x() - d.l / 2 + 1, c.y() - d.h / 2 + 1, d.l, d.h);
        surfaces_[i]->raise();
    }
    // Raise order sets the stacking from the bottom: pictograms, rings, lamps, click surfaces,
    // then the label; surfaces must be above lamps to get the clicks.
    for (TImage* image : images_)
        if (image != nullptr)
            image->raise();
    for (TShape* a : anneaux_)
        a->raise();
    for (TShape* l : lampes_)
        l->raise();
    for (TImage* s : surfaces_)
        s->raise();
    LblDiagNonDispo->raise();
}

// Returns the first lamp of that name, or null.
TShape* TFrameDiagClavier::Lampe(const std::string& nom) const
{
    for (TShape* l : lampes_)
        if (l->objectName() == QString::fromStdString(nom))
            return l;
    return nullptr;
}

TShape* TFrameDiagClavier::Anneau(const std::string& nom) const
{
    for (TShape* a : anneaux_)
        if (a->objectName() == QString::fromStdString(nom))
            return a;
    return nullptr;
}

// lampes_ is in the order of modele_.lampes, so a lamp's position in it finds its table entry; an
// unknown or null lamp gives -1.
int TFrameDiagClavier::IndexDe(const TShape* lampe) const
{
    const int i = lampes_.indexOf(const_cast<TShape*>(lampe));
    return i >= 0 ? modele_.lampes[i].index : -1;
}

QColor TFrameDiagClavier::CouleurDe(const TShape* lampe) const
{
    const int i = lampes_.indexOf(const_cast<TShape*>(lampe));
    return i >= 0 ? modele_.lampes[i].couleur : QColor();
}

// Replaces the shared view with a new one for this language and the default pictogram files, so
// all frames then draw through the newest; it also keeps the request flags Demande passes on,
// fills the texts, loads the pictures and places the controls.
void TFrameDiagClavier::InitFrame(int langue, std::atomic<std::uint8_t>* marche, std::atomic<std::uint8_t>* arret)
{
    const QString touches = ProgramFile("Images\\Touches\\");
    VueClavier = std::make_shared<TKeypadStageView>(langue, touches + QStringLiteral("000.trm"),
                                                    touches + QStringLiteral("000.tcm"));
    marche_ = marche;
    arret_ = arret;
    Textes.Resize(8);
    for (int r = 0; r < int(modele_.textes.size()); ++r)
        Textes.Set(r, QString::fromUtf8(modele_.textes[r]));
    Langue = TextTable::ClampLanguage(langue);

    const TKeypadStageView& v = *VueClavier;
    GrpDescModule->setTitle(v.Texte(TKeypadStageView::LigneModule));
    for (int i = 0; i < 4; ++i)
        titres_[i]->setText(v.Texte(TKeypadStageView::LigneIdentifiant + i));
    LblDiagNonDispo->setText(v.Texte(TKeypadStageView::LigneIndisponible));
    for (int i = 0; i < int(modele_.libelles.size()); ++i)
        if (auto* l = findChild<QLabel*>(QString::fromStdString(modele_.libelles[i].nom)))
            l->setText(Textes.Get(modele_.libelles[i].ligne, Langue));

    const QPixmap logo = LoadProgramPicture("Images\\Environment\\Korvane_2.bmp");
    // A picture that fails to load leaves the image empty; for the photo, SurPhoto then uses a
    // scale of 1.
    if (!logo.isNull())
        Img_LogoKorv->SetPicture(logo);
    const QPixmap photo = LoadProgramPicture(modele_.photo);
    if (!photo.isNull())
        Photo->SetPicture(photo);
    // Place runs last because SurPhoto reads the photo just loaded.
    Place();
}

// A component that is not a TModCde leaves Module null: no pictogram is loaded, ChargeSpecifique
// is skipped and InitAffichage clears the identity values. InitAffichage runs in every case.
void TFrameDiagClavier::ChargeModule(Component* module)
{
    Module = dynamic_cast<TModCde*>(module);
    if (Module != nullptr && VueClavier) {
        const bool carre = modele_.pictos == TPictos::Carre;
        const QString dossier = ProgramFile("Images\\Touches\\");
        for (int i = 0; i < int(modele_.anneaux.size()); ++i) {
            const TDescAnneau& d = modele_.anneaux[i];
            if (images_[i] == nullptr || d.position < 0 || modele_.pictos == TPictos::Aucun)
                continue;
            // A key the module lacks shows no pictogram; a name from the file that is not a
            // plain file name reads as the default pictogram.
            const TTouche* t = Module->GetTouche(static_cast<unsigned char>(d.position));
            if (t == nullptr)
                continue;
            const QString nom = DepuisModele(t->GetImageFile());
            // For example, a key file name Bell gives Bell.trm in the Touches folder for a
            // round-key model, Bell.tcm for a square-key one.
            const QString chemin = dossier + (IsPlainFileName(nom) ? nom : QStringLiteral("000"))
                + (carre ? QStringLiteral(".tcm") : QStringLiteral(".trm"));
            if (carre)
                VueClavier->InitAffInfosToucheC(images_[i], chemin, anneaux_[i]);
            else
                VueClavier->InitAffInfosToucheR(images_[i], chemin, anneaux_[i]);
        }
        ChargeSpecifique();
    }
    InitAffichage();
}

void TFrameDiagClavier::InitAffichage()
{
    // Blink flags and the lamp blink are reset first, even without a view; the not-available label
    // and its timer are left as they are.
    std::fill(std::begin(ClignoLeds), std::end(ClignoLeds), 0);
    TimerLedCligno->stop();
    if (!VueClavier)
        return;
    if (Module != nullptr)
        VueClavier->InitAffInfosModule(valeurs_[0], Module->GetIdentifiant(), valeurs_[1], Module->GetAdresseI2C(),
                                       valeurs_[2], DepuisModele(Module->GetUserName()), valeurs_[3],
                                       DepuisModele(Module->GetGenericName()));
    else
        for (QLabel* v : valeurs_)
            v->clear();
    const bool carre = modele_.pictos == TPictos::Carre;
    for (TShape* a : anneaux_)
        carre ? VueClavier->InitAffInfosToucheC(nullptr, QString(), a) : VueClavier->InitAffInfosToucheR(nullptr, QString(), a);
    for (TShape* l : lampes_)
        VueClavier->InitAffInfosVoyants(l);
    InitSpecifique();
}

void TFrameDiagClavier::MajAffichageEtat(const TEtatDiagnostic& etat)
{
    // The atomic link flag and presence slots are copied into plain bytes because MajAffichage
    // takes plain byte arrays.
    std::uint8_t liaison = etat.LiaisonOk.load();
    std::uint8_t presence[TEtatDiagnostic::NbSlots];
    for (int i = 0; i < TEtatDiagnostic::NbSlots; ++i)
        presence[i] = etat.PresenceModules[i].load();
    MajAffichage(&liaison, presence, etat.EtatTouches, etat.EtatVoyants);
}

void TFrameDiagClavier::MajAffichage(const std::uint8_t* liaisonOk, const std::uint8_t* presence,
                                     const std::uint8_t* touches, const std::uint8_t* voyants)
{
    const int id = Module != nullptr ? Module->GetIdentifiant() : -1;
    // A frame without its module (or one of another class) keeps the no-diagnostic display.
    const bool present = id >= 0 && id < TEtatDiagnostic::NbSlots && presence[id] != 0;
    // Link down, module absent or no view all give the reset display; stopping the lamp blink also
    // makes Demande refuse clicks.
    if (*liaisonOk == 0 || !present || !VueClavier) {
        InitAffichage();
        if (!TimerClignoDiag->isActive())
            TimerClignoDiag->start();
        TimerLedCligno->stop();
        return;
    }
    // Started only when stopped, so repeated refreshes do not restart the 320 ms period.
    if (!TimerLedCligno->isActive())
        TimerLedCligno->start();
    TimerClignoDiag->stop();
    LblDiagNonDispo->hide();
    for (int i = 0; i < int(modele_.anneaux.size()); ++i)
        VueClavier->AffEtatTouche(anneaux_[i], touches[modele_.anneaux[i].index] != 0);
    for (int i = 0; i < int(modele_.lampes.size()); ++i) {
        const TDescLampe& d = modele_.lampes[i];
        if (d.parModele)
            continue;
        // A lamp of index -1 is drawn off; others get the whole voyants array, the blink flags and
        // their index, which must stay below NbIndex for ClignoLeds.
        if (d.index < 0)
            VueClavier->AffEtatVoyant(lampes_[i], false, d.couleur);
        else
            VueClavier->AffEtatVoyant(lampes_[i], voyants, d.couleur, ClignoLeds, static_cast<std::uint8_t>(d.index));
    }
    MajSpecifique(voyants);
}

// Each tick toggles every blinking lamp whose index is flagged 1 in ClignoLeds; lamps sharing an
// index, as the Drenik's two halves do, toggle together.
void TFrameDiagClavier::TimerLedClignoTimer()
{
    if (!VueClavier)
        return;
    for (int i = 0; i < int(modele_.lampes.size()); ++i) {
        const TDescLampe& d = modele_.lampes[i];
        if (d.cligno && d.index >= 0 && ClignoLeds[d.index] == 1)
            VueClavier->ClignoLed(lampes_[i], d.couleur);
    }
}

void TFrameDiagClavier::TimerClignoDiagTimer()
{
    LblDiagNonDispo->setVisible(!LblDiagNonDispo->isVisible());
}

void TFrameDiagClavier::Demande(const TDescClic& clic)
{
    // A lamp drawn without live states tells nothing of the lamp: a request made from it
    // would wait and force the lamp whenever the link came back. The lamps blink only while
    // the frame shows live states.
    if (!TimerLedCligno->isActive())
        return;
    // The lamp is the one the click names, not the one under the surface; a missing lamp, a
    // negative index or no view ends the request.
    TShape* lampe = Lampe(clic.lampe);
    const int index = IndexDe(lampe);
    if (lampe == nullptr || index < 0 || !VueClavier)
        return;
    AvantDemande(index);
    // sender() is the clicked surface; the flags kept by InitFrame go to the view with the lamp's
    // index.
    VueClavier->StartStopVoyant(sender(), lampe, marche_, arret_, ClignoLeds, static_cast<std::uint8_t>(index));
}
