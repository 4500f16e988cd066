// Asks for a configuration's name: a new one (creation 1) or a new name for the open one
// (creation 0). Only "A"-"Z", "a"-"z", "0"-"9" and "_", at most 16 characters; an empty
// entry gives "NoName".
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class TImage;
class NameValidator;

class TAPP_CreationConfig : public QDialog {
    Q_OBJECT
public:
    explicit TAPP_CreationConfig(QWidget* owner = nullptr);

    void InitFenetre(unsigned char creation, int langue);
    void SetNomConfig(const QString& nom);
    QString GetNomConfig() const;

    QLabel* LblTitre = nullptr;
    QLabel* TxtNomConfig = nullptr;
    QLineEdit* EditConfigName = nullptr;
    TImage* ImgValid = nullptr;
    TImage* ImgCancel = nullptr;

public slots:
    void ImgClick(TImage* image);

protected:
    void paintEvent(QPaintEvent* event) override; // FormPaint
    void closeEvent(QCloseEvent* event) override;

private:
    NameValidator* validator_ = nullptr;
    bool closing_ = false;
};
