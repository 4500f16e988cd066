/*
 * Builds a keypad editing page from a model table. Construit creates the photo, containers, label
 * and alias rows, key pictures, pictogram grid and hidden markers in table order, so each widget
 * vector lines up index for index with its table vector. InitFrame must then run: it gives the
 * grid its pictures, resets the pictogram names, loads the photo, marker images and captions.
 * ChargeModule and SauveModule copy aliases and pictogram names between the rows and the module's
 * keys and lamps, matched by position. Dragging a grid row onto a key picture sets the picture and
 * that key's NomsPictos entry, and focusing an alias shows the row's marker through the shared
 * KeypadStageEdit.
 */
#include "App_frameclavier.h"

#include "ModelText.h"

#include "KeypadStageEdit.h"
#include "NameValidator.h"
#include "Pictures.h"
#include "Pl_ModCde.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <set>

namespace {

// The drag payload is the grid's Tag written as a decimal number; drop targets decide by the
// source object's Tag property instead.
const char* const kMimePicto = "application/x-qtrsetup-pictogramme";

// Paints picture r of the grid's list at the top-left corner of row r.
class DelegueGrille : public QStyledItemDelegate {
public:
    // grille_ is not owned: the grid is also the delegate's Qt parent, so the delegate is
    // destroyed with it.
    DelegueGrille(TDrawGridPicto* grille) : QStyledItemDelegate(grille), grille_(grille) {}
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The white fill comes first, so rows past the end of the list, or a null list, draw as
        // blank cells.
        p->fillRect(option.rect, Qt::white);
        const QList<QPixmap>* images = grille_->Images();
        if (images != nullptr && index.row() >= 0 && index.row() < images->size())
            p->drawPixmap(option.rect.topLeft(), images->at(index.row()));
        if (option.state & QStyle::State_Selected) {
            p->setPen(QPen(QColor(0, 0, 128), 2));
            // The 2-pixel selection frame is inset by 1 pixel so its pen stays inside the cell.
            p->drawRect(option.rect.adjusted(1, 1, -1, -1));
        }
    }

private:
    TDrawGridPicto* grille_;
};

} // namespace

QColor CouleurIndisponible() { return QColor(216, 218, 224); }

// A linear scan in table order; the result is empty when no lamp row has the role.
std::vector<int> TModeleClavier::NumerosVoyants(TRoleVoyant role) const
{
    std::vector<int> numeros;
    for (const TLigneClavier& l : voyants)
        if (l.role == role)
            numeros.push_back(l.numero);
    return numeros;
}

QLineEdit* NouvelAlias(QWidget* parent, const QString& nom)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nom);
    // The validator is parented to the edit, so it is destroyed with it; 16 is the typed-length
    // limit.
    e->setValidator(new NameValidator(NameValidator::Rule::AliasChars, 16, e));
    return e;
}

// ---- Pictogram grid ----

TDrawGridPicto::TDrawGridPicto(QWidget* parent, QSize cellule) : QTableWidget(parent), cellule_(cellule)
{
    setColumnCount(1);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(cellule.width());
    verticalHeader()->setDefaultSectionSize(cellule.height());
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setColumnWidth(0, cellule.width());
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setItemDelegate(new DelegueGrille(this));
    // ImageDragOver compares this Tag with the drag source's; a source with a different or missing
    // Tag is refused.
    setProperty("Tag", TFrameClavier::kTagGrille);
}

void TDrawGridPicto::SetImages(const QList<QPixmap>* images)
{
    images_ = images;
    // A null list empties the grid; each row height is then set to the cell height so every
    // picture fills one cell.
    setRowCount(images == nullptr ? 0 : static_cast<int>(images->size()));
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, cellule_.height());
    viewport()->update();
}

void TDrawGridPicto::mousePressEvent(QMouseEvent* event)
{
    // The base class updates the selection first. A press below the last row gives rowAt -1, so
    // the current row is unchanged and appuye reports the previous row, or -1 if none was ever
    // picked.
    QTableWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const int ligne = rowAt(event->position().toPoint().y());
    if (ligne >= 0)
        setCurrentCell(ligne, 0);
    emit appuye(currentRow());
    // The start point and appui_ arm the drag that mouseMoveEvent starts.
    depart_ = event->position().toPoint();
    appui_ = true;
}

void TDrawGridPicto::mouseMoveEvent(QMouseEvent* event)
{
    // With no armed press or no left button held, the table keeps its ordinary move handling.
    if (!appui_ || !(event->buttons() & Qt::LeftButton)) {
        QTableWidget::mouseMoveEvent(event);
        return;
    }
    // Small moves are ignored: a move of (1,0) has length 1 and starts nothing, while (1,1) has
    // length 2 and starts the drag.
    if ((event->position().toPoint() - depart_).manhattanLength() < 2)
        return;
    // Disarming here means one press starts at most one drag.
    appui_ = false;
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kMimePicto), QByteArray::number(property("Tag").toInt()));
    drag->setMimeData(mime);
    // The drag shows a pixmap only when the current row is a valid index into the picture list.
    if (images_ != nullptr && currentRow() >= 0 && currentRow() < images_->size())
        drag->setPixmap(images_->at(currentRow()));
    // exec runs until the drop or cancel, offering a copy.
    drag->exec(Qt::CopyAction);
}

// ---- Key picture ----

void TImageTouche::dragEnterEvent(QDragEnterEvent* event)
{
    // The connected handler writes the answer through the pointer; with no handler connected,
    // accepte stays false and the drag is refused.
    bool accepte = false;
    emit survol(event->source(), &accepte);
    if (accepte)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TImageTouche::dragMoveEvent(QDragMoveEvent* event)
{
    // The check repeats on every move, so the answer stays right while the drag crosses the
    // widget.
    bool accepte = false;
    emit survol(event->source(), &accepte);
    if (accepte)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TImageTouche::dropEvent(QDropEvent* event)
{
    // The drop is accepted whatever the source; ImageDragDrop checks the source again before
    // changing anything.
    emit depot(event->source());
    event->acceptProposedAction();
}

// ---- The frame ----

TFrameClavier::TFrameClavier(QWidget* owner, const TModeleClavier& modele) : QWidget(owner), modele_(modele)
{
    // The widgets are built in the base constructor, so a derived constructor already finds every
    // row, container and marker.
    Construit();
    hide(); // shown by the editor with its page
}

TFrameClavier::~TFrameClavier() = default;

void TFrameClavier::Construit()
{
    resize(751, 646);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    // The model name gives the photo's object name; for example "Kesta" gives "PhotoKesta".
    const QString nom = QString::fromLatin1(modele_.nom);
    photo_ = new TImage(this);
    photo_->setObjectName(QStringLiteral("Photo") + nom);
    photo_->setGeometry(modele_.photo);
    photo_->SetStretch(true);

    // Containers are created in table order; Conteneur relies on conteneurs_[i] matching
    // modele_.conteneurs[i].
    for (const TConteneurClavier& c : modele_.conteneurs) {
        QWidget* w = nullptr;
        if (c.groupe)
            w = new QGroupBox(this);
        else
            w = new QWidget(this);
        w->setObjectName(QString::fromLatin1(c.nom));
        w->setGeometry(c.rect);
        conteneurs_.push_back(w);
    }

    // Rows: column by column inside their container, 24 pixels apart.
    std::vector<int> compte(modele_.conteneurs.size(), 0);
    // total counts lamp and key rows together per container; at() throws on a row whose container
    // index is out of range.
    std::vector<int> total(modele_.conteneurs.size(), 0);
    for (const auto* liste : {&modele_.voyants, &modele_.touches})
        for (const TLigneClavier& l : *liste)
            ++total.at(l.conteneur);
    auto place = [&](const TLigneClavier& l, QLabel* texte, QLineEdit* edit) {
        const TConteneurClavier& c = modele_.conteneurs.at(l.conteneur);
        // Rows per column is the ceiling of total / colonnes. With 11 rows in 2 columns that is 6,
        // so row i = 7 goes to column 1, rang 1 + premiereLigne; in a group box y = 20 + 24 = 44.
        // A group box leaves 20 pixels for its title, a plain panel 4.
        const int parColonne = (total[l.conteneur] + c.colonnes - 1) / c.colonnes;
        // compte is shared by lamps and keys; lamps are placed first, so keys follow them in the
        // same container's columns.
        const int i = compte[l.conteneur]++;
        const int col = i / parColonne;
        const int rang = i % parColonne + c.premiereLigne;
        const int haut = c.groupe ? 20 : 4;
        const int x = 6 + col * (c.largeurLibelle + c.largeurEdit + 10);
        const int y = haut + rang * 24;
        texte->setGeometry(x, y + 2, c.largeurLibelle, 18);
        texte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit->setGeometry(x + c.largeurLibelle + 4, y, c.largeurEdit, 21);
    };

    // A model may rename its lamp controls; otherwise they are "TextV<n>" and "AliasV<n>".
    const QString texteV = QString::fromLatin1(modele_.nomTexteVoyant ? modele_.nomTexteVoyant : "TextV");
    const QString aliasV = QString::fromLatin1(modele_.nomAliasVoyant ? modele_.nomAliasVoyant : "AliasV");
    for (const TLigneClavier& l : modele_.voyants) {
        QWidget* parent = conteneurs_.at(l.conteneur);
        auto* t = new QLabel(parent);
        t->setObjectName(texteV + QString::number(l.numero));
        QLineEdit* e = NouvelAlias(parent, aliasV + QString::number(l.numero));
        place(l, t, e);
        // The frame filters each alias edit's focus events to show and hide the markers.
        e->installEventFilter(this);
        textesV_.push_back(t);
        aliasV_.push_back(e);
    }
    for (const TLigneClavier& l : modele_.touches) {
        QWidget* parent = conteneurs_.at(l.conteneur);
        auto* t = new QLabel(parent);
        t->setObjectName(QStringLiteral("TextT") + QString::number(l.numero));
        QLineEdit* e = NouvelAlias(parent, QStringLiteral("AliasT") + QString::number(l.numero));
        place(l, t, e);
        e->installEventFilter(this);
        textesT_.push_back(t);
        aliasT_.push_back(e);
        TImageTouche* img = nullptr;
        // Only pictogram keys get a picture and a NomsPictos entry, in table order, as LignePicto
        // counts; other keys push a null picture so imagesT_ stays parallel to the key table.
        if (l.picto) {
            img = new TImageTouche(this);
            img->setObjectName(QStringLiteral("ImgT") + QString::number(l.numero));
            const TMarqueurClavier& m = modele_.marqueurs.at(l.marqueur);
            const QSize& s = modele_.tailleImage;
            // The picture is centred in its marker; for example a 70-pixel image in an 80-pixel
            // marker sits 5 pixels right of the row's point.
            img->setGeometry(l.point.x() + (m.taille.width() - s.width()) / 2,
                             l.point.y() + (m.taille.height() - s.height()) / 2, s.width(), s.height());
            img->SetStretch(true);
            img->setAcceptDrops(true);
            connect(img, &TImageTouche::survol, this,
                    [this](QObject* source, bool* accepte) { *accepte = ImageDragOver(source); });
            connect(img, &TImageTouche::depot, this, [this, img](QObject* source) { ImageDragDrop(img, source); });
            NomsPictos.append(QStringLiteral("000"));
        }
        imagesT_.push_back(img);
    }

    // Square-key models use 70 x 52 cells, round-key models 61 x 63.
    grille_ = new TDrawGridPicto(this, modele_.carre ? QSize(70, 52) : QSize(61, 63));
    grille_->setObjectName(modele_.carre ? QStringLiteral("DrawGridTc") : QStringLiteral("DrawGridTr"));
    grille_->setGeometry(modele_.grille);
    connect(grille_, &TDrawGridPicto::appuye, this, &TFrameClavier::DrawGridMouseDown);

    // Markers are built in table order, so a row's marqueur index selects both its table entry and
    // its widget. They start hidden and let mouse events through, so they never block drops on key
    // pictures.
    for (const TMarqueurClavier& m : modele_.marqueurs) {
        QWidget* w = nullptr;
        if (m.image) {
            auto* img = new TImage(this);
            img->SetTransparent(true);
            img->SetStretch(true);
            w = img;
        } else {
            auto* s = new TShape(this, m.forme);
            s->SetPen(m.couleur, m.epaisseur);
            s->SetBrush(m.remplissage);
            w = s;
        }
        w->setObjectName(QString::fromLatin1(m.nom));
        w->setGeometry(QRect(m.place, m.taille));
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
        w->hide();
        marqueurs_.push_back(w);
    }
}

void TFrameClavier::InitFrame(int langue, const QList<QPixmap>* images, const QStringList* noms)
{
    // The same edit helper serves every keypad page.
    stage_ = KeypadStageEdit::Partage();
    // Neither list is owned; both must outlive the frame, since the grid, the delegate and
    // ImageDragDrop read them later.
    noms_ = noms;
    images_ = images;
    grille_->SetImages(images);
    // All names go back to "000", so names from an earlier module do not carry over.
    for (QString& n : NomsPictos)
        n = QStringLiteral("000");
    if (modele_.fichierPhoto != nullptr)
        ChargePhoto(modele_.fichierPhoto);
    for (size_t i = 0; i < modele_.marqueurs.size(); ++i) {
        const TMarqueurClavier& m = modele_.marqueurs[i];
        if (m.image && m.picture != nullptr) {
            const QPixmap p = LoadProgramPicture(std::string("Images\\Icons\\") + m.picture);
            if (!p.isNull())
                static_cast<TImage*>(marqueurs_[i])->SetPicture(p);
        }
    }
    langue_ = langue;
    // Captions are set here rather than in the constructor, so a derived InitCaptions override
    // runs, and it needs langue_ set first.
    InitCaptions();
}

void TFrameClavier::ChargePhoto(const char* fichier)
{
    const QPixmap p = LoadProgramPicture(std::string("Images\\Products\\") + fichier);
    if (!p.isNull())
        photo_->SetPicture(p);
}

void TFrameClavier::InitCaptions()
{
    const KeypadStageEdit* s = StageEdit();
    // qobject_cast answers null for a plain panel or a missing container, so only group boxes with
    // these names get a title.
    if (auto* g = qobject_cast<QGroupBox*>(Conteneur("GrpBoxVoyants")))
        g->setTitle(s->Texte(KeypadStageEdit::LigneGroupeVoyants, langue_));
    if (auto* g = qobject_cast<QGroupBox*>(Conteneur("GrpBoxTouches")))
        g->setTitle(s->Texte(KeypadStageEdit::LigneGroupeTouches, langue_));
    // textesV_ is parallel to the lamp table; each caption is the prefix, the row's UI number and
    // " :".
    for (size_t i = 0; i < modele_.voyants.size(); ++i)
        textesV_[i]->setText(s->Texte(KeypadStageEdit::LignePrefixeVoyant, langue_)
                             + QString::number(modele_.voyants[i].numero) + QStringLiteral(" :"));
    for (size_t i = 0; i < modele_.touches.size(); ++i)
        textesT_[i]->setText(s->Texte(KeypadStageEdit::LignePrefixeTouche, langue_)
                             + QString::number(modele_.touches[i].numero) + QStringLiteral(" :"));
}

// Finds the first container with that name by a linear search; null when there is none.
QWidget* TFrameClavier::Conteneur(const char* nom) const
{
    for (size_t i = 0; i < conteneurs_.size(); ++i)
        if (qstrcmp(modele_.conteneurs[i].nom, nom) == 0)
            return conteneurs_[i];
    return nullptr;
}

int TFrameClavier::LigneTouche(int numero) const
{
    for (size_t i = 0; i < modele_.touches.size(); ++i)
        if (modele_.touches[i].numero == numero)
            return static_cast<int>(i);
    return -1;
}

// Counts the pictogram keys before the match. With keys 1, 2, 3 where only 1 and 3 carry
// pictograms, LignePicto(3) is 1 and LignePicto(2) is -1.
int TFrameClavier::LignePicto(int numero) const
{
    int k = 0;
    for (const TLigneClavier& l : modele_.touches) {
        if (l.numero == numero)
            return l.picto ? k : -1;
        if (l.picto)
            ++k;
    }
    return -1;
}

QLineEdit* TFrameClavier::AliasTouche(int n) const
{
    const int i = LigneTouche(n);
    // Keys are found by UI number, not by module position.
    return i < 0 ? nullptr : aliasT_[i];
}

TImageTouche* TFrameClavier::ImageTouche(int n) const
{
    const int i = LigneTouche(n);
    return i < 0 ? nullptr : imagesT_[i];
}

QLineEdit* TFrameClavier::AliasVoyant(int n) const
{
    for (size_t i = 0; i < modele_.voyants.size(); ++i)
        if (modele_.voyants[i].numero == n)
            return aliasV_[i];
    return nullptr;
}

QLabel* TFrameClavier::TexteVoyant(int n) const
{
    for (size_t i = 0; i < modele_.voyants.size(); ++i)
        if (modele_.voyants[i].numero == n)
            return textesV_[i];
    return nullptr;
}

// An unknown lamp number is a no-op. The Base colour is set for the active and the disabled state
// alike, so the tint shows while the edit is disabled.
void TFrameClavier::RendVoyantDisponible(int n, bool disponible)
{
    QLabel* t = TexteVoyant(n);
    QLineEdit* e = AliasVoyant(n);
    if (t == nullptr || e == nullptr)
        return;
    QPalette pt = t->palette();
    pt.setColor(QPalette::WindowText, disponible ? Qt::black : Qt::gray);
    t->setPalette(pt);
    e->setEnabled(disponible);
    QPalette pe = e->palette();
    pe.setColor(QPalette::Base, disponible ? QColor(Qt::white) : CouleurIndisponible());
    pe.setColor(QPalette::Disabled, QPalette::Base, disponible ? QColor(Qt::white) : CouleurIndisponible());
    e->setPalette(pe);
}

void TFrameClavier::ChargeImageTouche(int ligne)
{
    // at() throws on a bad row; a null picture (a key without a pictogram) returns early.
    TImageTouche* img = imagesT_.at(ligne);
    const int k = LignePicto(modele_.touches.at(ligne).numero);
    if (img == nullptr || k < 0)
        return;
    // The extension follows the key shape, for example "12" with carre gives "12.tcm".
    const QString nom = NomsPictos.at(k) + (modele_.carre ? QStringLiteral(".tcm") : QStringLiteral(".trm"));
    // A name read from a file is joined to the folder only when it is a plain file name.
    if (NomsPictos.at(k).isEmpty() || !IsPlainFileName(nom))
        return;
    const QPixmap p = LoadPictureFile(ProgramFile("Images\\Touches\\") + nom);
    if (!p.isNull())
        img->SetPicture(p);
}

unsigned char TFrameClavier::ChargeModule(TModCde* module)
{
    // Rows are matched to the module by position; a lamp or key the module lacks is skipped, and
    // its edit keeps its text.
    for (size_t i = 0; i < modele_.voyants.size(); ++i)
        if (TVoyant* v = module->GetVoyant(modele_.voyants[i].position))
            SetTextLoaded(aliasV_[i], DepuisModele(v->GetUserLabel()));
    for (size_t i = 0; i < modele_.touches.size(); ++i) {
        TTouche* t = module->GetTouche(modele_.touches[i].position);
        if (t == nullptr)
            continue;
        SetTextLoaded(aliasT_[i], DepuisModele(t->GetUserLabel()));
        const int k = LignePicto(modele_.touches[i].numero);
        if (k >= 0) {
            // The name is stored before ChargeImageTouche, which reads it from NomsPictos.
            NomsPictos[k] = DepuisModele(t->GetImageFile());
            ChargeImageTouche(static_cast<int>(i));
        }
    }
    // The identifier is kept in Identifiant as well as returned.
    Identifiant = module->GetIdentifiant();
    return Identifiant;
}

void TFrameClavier::SauveModule(TModCde* module)
{
    // Saving mirrors loading: rows the module lacks are skipped, and every pictogram key writes
    // its current name.
    for (size_t i = 0; i < modele_.voyants.size(); ++i)
        if (TVoyant* v = module->GetVoyant(modele_.voyants[i].position))
            v->SetUserLabel(VersModele(aliasV_[i]->text()));
    for (size_t i = 0; i < modele_.touches.size(); ++i) {
        TTouche* t = module->GetTouche(modele_.touches[i].position);
        if (t == nullptr)
            continue;
        t->SetUserLabel(VersModele(aliasT_[i]->text()));
        const int k = LignePicto(modele_.touches[i].numero);
        if (k >= 0)
            t->SetImageFile(VersModele(NomsPictos[k]));
    }
}

// The row is kept for the next drop; -1 means no row picked.
void TFrameClavier::DrawGridMouseDown(int ligne) { IndexPicto = ligne; }

bool TFrameClavier::ImageDragOver(QObject* source) const
{
    // Any source carrying the grid's Tag value is accepted, not only this frame's grid.
    return source != nullptr && source->property("Tag").isValid()
        && source->property("Tag").toInt() == grille_->property("Tag").toInt();
}

void TFrameClavier::ImageDragDrop(QWidget* cible, QObject* source)
{
    auto* img = qobject_cast<TImage*>(cible);
    if (img == nullptr || !ImageDragOver(source))
        return;
    // A drop from an empty grid, or with no row picked, has no picture to give.
    if (images_ == nullptr || IndexPicto < 0 || IndexPicto >= images_->size())
        return;
    // The picture changes before the key number is parsed, so a name that yields no pictogram row
    // updates the picture but not NomsPictos.
    img->SetPicture(images_->at(IndexPicto));
    // The key number: the two characters after the first "T" of the image's name.
    const QString nom = cible->objectName();
    // For "ImgT12" the first T is at index 3, mid(4, 2) gives "12", so n is 12; "ImgT5" gives 5.
    const int t = nom.indexOf(QLatin1Char('T'));
    bool ok = false;
    const int n = t < 0 ? -1 : nom.mid(t + 1, 2).toInt(&ok);
    const int k = ok ? LignePicto(n) : -1;
    if (k < 0)
        return;
    // The stored name drops everything from the first dot: "12.tcm" gives "12". A name without a
    // dot stores an empty name, which ChargeImageTouche ignores.
    QString entree = (noms_ != nullptr && IndexPicto < noms_->size()) ? noms_->at(IndexPicto) : QString();
    const int point = entree.indexOf(QLatin1Char('.'));
    NomsPictos[k] = point < 0 ? QString() : entree.left(point);
}

bool TFrameClavier::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only watches focus changes; it returns the base result, so the edit still gets
    // its focus events.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        FocusAlias(watched, event->type() == QEvent::FocusIn);
    return QWidget::eventFilter(watched, event);
}

void TFrameClavier::FocusAlias(QObject* edit, bool entre)
{
    const KeypadStageEdit* s = StageEdit();
    if (s == nullptr)
        return;
    // A row with no marker shows nothing. A fixe row shows its marker at the table's place, others
    // at the row's point; image markers go through the lamp call, shapes through the key call.
    auto montre = [&](const TLigneClavier& l) {
        if (l.marqueur < 0)
            return;
        QWidget* m = marqueurs_.at(l.marqueur);
        const QPoint p = l.fixe ? modele_.marqueurs.at(l.marqueur).place : l.point;
        if (modele_.marqueurs.at(l.marqueur).image)
            s->ShowMarqueurVoyant(m, p.x(), p.y());
        else
            s->ShowMarqueurTouche(m, p.x(), p.y());
    };
    // Leaving any alias of a kind hides every marker of that kind.
    auto cache = [&](const std::vector<TLigneClavier>& lignes) {
        // vus hides a marker shared by several rows only once.
        std::set<int> vus;
        for (const TLigneClavier& l : lignes)
            if (l.marqueur >= 0 && vus.insert(l.marqueur).second) {
                QWidget* m = marqueurs_.at(l.marqueur);
                if (modele_.marqueurs.at(l.marqueur).image)
                    s->MaskMarqueurVoyant(m);
                else
                    s->MaskMarqueurTouche(m);
            }
    };
    // Keys are searched before lamps; the first matching edit ends the search.
    for (size_t i = 0; i < aliasT_.size(); ++i)
        if (aliasT_[i] == edit) {
            if (entre)
                montre(modele_.touches[i]);
            else
                cache(modele_.touches);
            return;
        }
    for (size_t i = 0; i < aliasV_.size(); ++i)
        if (aliasV_[i] == edit) {
            if (entre)
                montre(modele_.voyants[i]);
            else
                cache(modele_.voyants);
            return;
        }
}
