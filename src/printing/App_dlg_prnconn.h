// Connection sheets of a configuration: an unnumbered cover page with its summary, then the
// pages of every module (keypads, power modules, the Ostrel module, interface modules),
// each page printed as a job of its own on the printer chosen once at the start.
#pragma once

#include "ImpressionConnexions.h"
#include "PrintPage.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QPrinter;
class TConfig_Etendu;
class TModCde;
class TModInt;
class TModPui;

class TDlg_PrintConn : public QWidget, public IImpressionConnexions {
    Q_OBJECT

public:
    static constexpr int NbLignesTextes = 63;
    static constexpr int NbLangues = 5;

    // The form is never shown: it holds the pages and the state of one run.
    explicit TDlg_PrintConn(QWidget* owner = nullptr);
    ~TDlg_PrintConn() override;

    void ImprimeConnexions(int langue, TConfig_Etendu* config) override;

    void ChargeTable();
    // The text of a row in the run's language.
    QString Texte(int ligne) const;

    // The page of that name ("QR_PdG", "QR_Kesta", ...); null when there is none.
    TPrintPage* Page(const QString& nom) const;

    // ---- cover and summary ----
    void ImprimePageDeGarde(TConfig_Etendu* config);
    void AjouteLigneModCde(TModCde* module, unsigned char& page, unsigned char& ligne);
    void AjouteLignesModPui(TModPui* module, unsigned char& page, unsigned char& ligne);
    void AjouteLigneCavro(TModPui* module, unsigned char& page, unsigned char& ligne);
    void AjouteLigneModInt(TModInt* module, unsigned char& page, unsigned char& ligne);
    void QR_PdGBeforePrint();

    // ---- module pages ----
    void ImprimePagesClaviers(TConfig_Etendu* config, unsigned char& NumPage);
    void ImprimePagesModPui(TConfig_Etendu* config, unsigned char& NumPage);
    void ImprimePagesInterfaces(TConfig_Etendu* config, unsigned char& NumPage);

    void ImprimeKesta(TModCde* module, unsigned char& NumPage);
    void ImprimeValmo(TModCde* module, unsigned char& NumPage);
    void ImprimeDrenik(TModCde* module, unsigned char& NumPage);
    void ImprimeSorvel(TModCde* module, unsigned char& NumPage);
    void ImprimeQuarnel(TModCde* module, unsigned char& NumPage);
    void ImprimeMorwen(TModPui* module, unsigned char& NumPage);
    void ImprimeTessal(TModPui* module, unsigned char& NumPage);
    void ImprimeBrakka(TModPui* module, unsigned char& NumPage);
    void ImprimeVelgan(TModPui* module, unsigned char& NumPage);
    void ImprimeNerith(TModPui* module, unsigned char& NumPage);
    void ImprimeHalvek(TModPui* module, unsigned char& NumPage);
    void ImprimeCavro(TModPui* module, unsigned char& NumPage);
    void ImprimePmv(TModPui* module, unsigned char& NumPage);
    void ImprimeOstrel(TModCde* module, unsigned char& NumPage);
    void ImprimeIntChauff(TModInt* module, unsigned char& NumPage);
    void ImprimeIntAnemo(TModInt* module, unsigned char& NumPage);

    // ---- slot helpers: a caption (and picture) of one pin, key, pad or lamp ----
    void AfficheEntLog(TModPui* module, unsigned char position, TPrintElement& label, unsigned char cut);
    void AfficheEntAnalog(TModPui* module, unsigned char position, TPrintElement& label);
    void AfficheSortie(TModPui* module, unsigned char position, TPrintElement& label);
    void AfficheEntLogModCde(TModCde* module, unsigned char position, TPrintElement& label);
    void AfficheTouche(TModCde* module, unsigned char position, TPrintElement* label,
                       TPrintElement& picture, bool circular);
    void AffichePad(TModCde* module, unsigned char position, TPrintElement& picture, bool large);
    void AfficheVoyant(TModCde* module, unsigned char position, TPrintElement& label);

    QStringList Textes;
    int Langue = 0;
    unsigned char NbPagesTotal = 0;

private:
    void ConstruitPageDeGarde();
    void ConstruitPagesModules();
    // Fills a module page's fixed parts while it prints: background, drawing, date label,
    // fixed captions, footer.
    void AvantImpressionModule(TPrintPage& page);
    // Stamps the page with its number, prints it as one job and moves the number on.
    void TamponneEtImprime(TPrintPage& page, unsigned char& NumPage);
    // Prints one page as one job; a page that cannot be printed stops the run.
    void ImprimePage(TPrintPage& page, int numeroJob);
    void ImprimeDeuxPages(TModPui* module, const QString& modele, unsigned char& NumPage,
                          const std::function<void(TPrintPage&)>& remplitElec);

    std::vector<std::unique_ptr<TPrintPage>> Pages;
    std::unique_ptr<QPrinter> Imprimante;
    QString FichierChoisi; // when the printer writes files: the name the user chose
    bool CouleurChoisie = false;
    int RectoVersoChoisi = 0;
    int BacChoisi = 0;
};
