// The language choice: five flags; a click stores the language and closes the window.
#pragma once

#include <QDialog>

class TImage;
class TShape;

class TAPP_Select_Language : public QDialog {
    Q_OBJECT
public:
    explicit TAPP_Select_Language(QWidget* owner = nullptr);

    TShape* Marqueur = nullptr;
    TImage* ImgFrench = nullptr;
    TImage* ImgEnglish = nullptr;
    TImage* ImgGerman = nullptr;
    TImage* ImgItalian = nullptr;
    TImage* ImgSpanish = nullptr;
    TImage* ImgKorvane = nullptr;

    // Where the marker stands for a language index (any other index: French).
    static QPoint PositionMarqueur(int langue);

public slots:
    void ImgClick(TImage* image);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PlaceMarqueur(int langue);
};
