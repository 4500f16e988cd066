// Root of a configuration in memory and its five fixed parts: general information,
// hardware (the modules), general parameters, system messages and the compact tag stream.
// Freeing the root frees the whole configuration.
#pragma once

#include "Component.h"
#include "Pl_Catalogue.h"
#include "Pl_GestionParam.h"
#include "Pl_InOut.h"
#include "Pl_ModCde.h"
#include "Pl_ModPui.h"
#include "Pl_Tonalite.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class TListesElement;
class TPl_Asservissement;
class TMemory64;

class TInfoGene : public Component {
public:
    TInfoGene(Component* owner, const std::string& name);
    void SetDescription(const std::string& t) { Description = t; }
    std::string GetDescription() const { return Description; }
    void SetGenerateur(const std::string& t) { Generateur = t; }
    std::string GetGenerateur() const { return Generateur; }
    // Day count from 30 Dec 1899; the fraction is the time of day.
    void SetDate(double d) { Date = d; }
    double GetDate() const { return Date; }

private:
    std::string Description;
    std::string Generateur;
    double Date = 0;
};

class TArchiHard : public Component {
public:
    static constexpr int NbModPui = 5;     // "Modul_0" .. "Modul_4"
    static constexpr int PremierModCde = 5; // "Modul_5", "Modul_6"
    static constexpr int NbModules = 7;

    TArchiHard(Component* owner, const std::string& name);

    void SetTensionAlim(const std::string& t) { TensionAlim = t; }
    std::string GetTensionAlim() const { return TensionAlim; }

    TModPui* GetModPui(const std::string& nom) const;
    TModCde* GetModCde(const std::string& nom) const;
    TModInt* GetModInt(const std::string& nom) const;

    // Stores, in module order, the component names of the modules of that type code
    // (Modul_0..4 as power modules, Modul_5..6 as keypad-side modules) into `noms`,
    // which must hold 7 texts; answers how many. Interface modules are not searched.
    unsigned char GetModulesType(unsigned char type, std::string* noms) const;

private:
    std::string TensionAlim;
};

class TParameters : public Component {
public:
    // `param` is not owned and must outlive this object.
    TParameters(TGestionParam* param, Component* owner, const std::string& name);

    // Loading from the parameter map's defaults; false, nothing changed, when a
    // parameter is missing.
    bool ChargeNbReinjection();
    bool ChargeNbChargeOuverte();
    bool ChargeNbCourtCircuit();
    bool ChargeTempoVeille();
    bool ChargeTempoArret();
    bool ChargeTimeOutLockArret();
    bool ChargeUserPass();

    void SetNbReinjection(int v) { Nb_Reinjection = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetNbReinjection() const { return Nb_Reinjection; }
    void SetNbChargeOuverte(int v) { Nb_Charge_Ouverte = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetNbChargeOuverte() const { return Nb_Charge_Ouverte; }
    void SetNbCourtCircuit(int v) { Nb_Court_Circuit = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetNbCourtCircuit() const { return Nb_Court_Circuit; }
    void SetTempoVeille(int v) { Tempo_Veille = static_cast<unsigned short>(v & 0xFFFF); }
    unsigned short GetTempoVeille() const { return Tempo_Veille; }
    void SetTempoArret(int v) { Tempo_Arret = static_cast<unsigned short>(v & 0xFFFF); }
    unsigned short GetTempoArret() const { return Tempo_Arret; }
    void SetTimeOutLockArret(int v) { TimeOut_LockArret = static_cast<unsigned short>(v & 0xFFFF); }
    unsigned short GetTimeOutLockArret() const { return TimeOut_LockArret; }
    void SetUserPass(const std::string& p1, const std::string& p2, const std::string& p3,
                     const std::string& p4);
    void GetUserPass(std::string& p1, std::string& p2, std::string& p3, std::string& p4) const;

    // Defaults for the module catalogue; true when every parameter needed exists.
    bool GetDefautTimeBaseSig0(int& tb) const;
    bool GetDefautTpsSig0(unsigned char& on, unsigned char& off) const;
    bool GetDefautTimeBaseSig1(int& tb) const;
    bool GetDefautTpsSig1(unsigned char& on, unsigned char& off) const;
    // These four write each output as soon as its parameter is found and stop at the
    // first missing one.
    bool GetDefautModeNuit(unsigned char& periode, unsigned char& ton) const;
    bool GetDefautRatioJourNuit(unsigned char& jour, unsigned char& nuit) const;
    bool GetDefautPuissTonal(unsigned char& jour, unsigned char& nuit) const;
    bool GetDefautTonalites(unsigned char& t1, unsigned char& t2, unsigned char& t3) const;
    bool GetDefautNbCarPmv(unsigned char& nb) const;
    bool GetDefautMatricePmv(unsigned char& matrice) const;

    TGestionParam* GetGestionParam() const { return Param; }

private:
    TGestionParam* Param;
    unsigned char Nb_Reinjection = 0;
    unsigned char Nb_Charge_Ouverte = 0;
    unsigned char Nb_Court_Circuit = 0;
    unsigned short Tempo_Veille = 0;
    unsigned short Tempo_Arret = 0;
    unsigned short TimeOut_LockArret = 0;
    std::string Pass1, Pass2, Pass3, Pass4;
};

class TMess : public Component {
public:
    TMess(Component* owner, const std::string& name);
    void SetGenName(const std::string& t) { GenName = t; }
    std::string GetGenName() const { return GenName; }
    void SetUserName(const std::string& t) { UserName = t; }
    std::string GetUserName() const { return UserName; }
    void SetClassement(int v) { Classement = static_cast<unsigned char>(v & 0xFF); }
    unsigned char GetClassement() const { return Classement; }
    void SetMessage(const std::string& t) { Message = t; }
    std::string GetMessage() const { return Message; }

private:
    std::string GenName;
    std::string UserName;
    unsigned char Classement = 0;
    std::string Message;
};

class TMessages : public Component {
public:
    static constexpr int MaxMess = 40;
    // Longest text the keypad's display line shows; a longer message is never bound.
    static constexpr std::size_t MaxLongueurAsservissement = 16;

    TMessages(Component* owner, const std::string& name);
    // "Mess_" + n, or null.
    TMess* GetMess(int n) const;
    // True when message n exists and an interlock may show it.
    bool OffertAuxAsservissements(int n) const;
};

class TDataE2prom : public Component {
public:
    TDataE2prom(Component* owner, const std::string& name);
    void SetData(const std::string& t) { Data = t; }
    std::string GetData() const { return Data; }

private:
    std::string Data;
};

class TConfig_Etendu : public Component {
public:
    static constexpr int MaxAsservissements = 255;

    // `param` (may be null, not owned) is kept by the general parameters, which exist
    // only when it is given.
    explicit TConfig_Etendu(TGestionParam* param, Component* owner = nullptr,
                            const std::string& name = {});

    void SetDescription(const std::string& t) { InfoGene->SetDescription(t); }
    std::string GetDescription() const { return InfoGene->GetDescription(); }
    void SetGenerateur(const std::string& t) { InfoGene->SetGenerateur(t); }
    std::string GetGenerateur() const { return InfoGene->GetGenerateur(); }
    void SetDate(double d) { InfoGene->SetDate(d); }
    double GetDate() const { return InfoGene->GetDate(); }
    void SetTensionAlim(const std::string& t) { ArchiHard->SetTensionAlim(t); }
    std::string GetTensionAlim() const { return ArchiHard->GetTensionAlim(); }

    // Interlocks "ASSERV_" + n owned by the root (defined in Pl_ConfigAsserv.cpp).
    int GetNbAsservissements();
    TPl_Asservissement* AjouteAsservissement(TPl_Asservissement* modele);
    TPl_Asservissement* GetAsservissement(unsigned char n);
    // How full the master image's interlock tables are: the equations against the entries
    // of the address table (two bytes each), the compiled bytes against the equation
    // table. A capacity is 0 when the map lacks its table.
    struct TRemplissageAsservissements {
        int equations = 0;
        int placesEquations = 0;
        int octets = 0;
        int placesOctets = 0;
        bool EquationsDebordent() const { return equations > placesEquations; }
        bool OctetsDebordent() const { return octets > placesOctets; }
    };
    TRemplissageAsservissements RemplissageAsservissements(const TGestionParam* param) const;
    // Puts back to none every interlock binding the configuration no longer offers: an
    // input or output that is not in use (or not there), a message that is gone or too
    // long for the display line. The interlock pages offer exactly the same entries, so
    // what is saved never depends on which pages were built.
    void RetireLiaisonsNonOffertes(const TListesElement* listes);
    static void RetireLiaisonsNonOffertes(TPl_Asservissement* asservissement, const TConfig_Etendu* config,
                                          const TListesElement* listes);

    // ---- Module catalogue and new-configuration builder (Pl_Catalogue*.cpp) ----

    // Builds the modules of a new configuration: supply voltage, then the master model,
    // the other power modules, the keypad-side modules (numbers from 5) and the interface
    // modules (from 10). Needs a root without modules. Refused (false, nothing built) when
    // the set would pass five power or two keypad-side modules or the root already has
    // modules. A parameter missing from the map (or no map) leaves the module a defined
    // fall-back value.
    bool CreeConfiguration(TNbModules NbModules, unsigned char TypeMaitre);

    // "Modul_<numero>" with its catalogue children; null when the name is taken.
    TModPui* CreeModPui(unsigned char typeModul, const std::string& genericName,
                        unsigned char numero, unsigned char adresse,
                        const TTableCatalogue& entLog, const TTableCatalogue& entAnalog,
                        const TTableCatalogue& sorties);
    TModCde* CreeModCde(unsigned char typeModul, const std::string& genericName,
                        unsigned char numero, unsigned char adresse,
                        const TTableCatalogue& touches, const TTableCatalogue& entLog,
                        const TTableCatalogue& entAnalog, const TTableCatalogue& voyants);

    // One operation per model; `numero` is the running module number, taken by each
    // module built and incremented after it.
    void AjouteMorwen(unsigned char& numero, unsigned char nb);
    void AjouteBrakka(unsigned char& numero, unsigned char nb);
    void AjouteVelgan(unsigned char& numero, unsigned char nbBrakka, unsigned char nb);
    void AjouteNerith(unsigned char& numero, unsigned char nb);
    void AjouteHalvek(unsigned char& numero, unsigned char nb);
    void AjouteCavro(unsigned char& numero, unsigned char nb);
    void AjouteTessal(unsigned char& numero, unsigned char nb);
    void AjoutePmv(unsigned char& numero, unsigned char nb);
    void AjouteKesta(unsigned char& numero, unsigned char nb);
    void AjouteOstrel(unsigned char& numero, unsigned char nb);
    void AjouteValmo(unsigned char& numero, unsigned char nb);
    void AjouteDrenik(unsigned char& numero, unsigned char nb);
    void AjouteSorvel(unsigned char& numero, unsigned char nb);
    void AjouteQuarnel(unsigned char& numero, unsigned char nb);
    // Each builds exactly one module whatever the count.
    void AjouteIntChauff(unsigned char& numero, unsigned char nb);
    void AjouteIntAnemo(unsigned char& numero, unsigned char nb);

    // ---- Configuration and message-panel files (Hwi_gestionqcf.cpp) ----
    // 1 = written and sealed; the previous file is left untouched otherwise.
    unsigned char SauveConfigQcf(const std::string& path);
    unsigned char SauveMessagesQmf(const std::string& path);
    // True exactly when the whole file was read; on false the caller discards the root.
    bool ChargeConfigQcf(const std::string& path);
    bool ChargeMessagesQmf(const std::string& path);
    // Writes and seals a configuration file from a stream read back from a master module:
    // `donnees` holds `nombre` characters of the stream after its length prefix, within a
    // buffer of `taille` bytes. 1 = written and sealed; needs no loaded configuration.
    unsigned char ReconstruitConfigQcf(const std::string& path, const char* donnees, int nombre,
                                       std::size_t taille = 65531);

    // ---- Device images (Pl_generecfg.cpp) ----

    // Each generator builds the module's images from this configuration and the
    // parameter map and writes one ".cfg" file. False, with no file written and a
    // previous file left as it was, when a name it reads is missing from the map, a
    // table would not fit its place, a record would run past FFFF or the file cannot be
    // written.
    bool GenereCfgMaitre(const std::string& chemin, TGestionParam* param);
    // `langue` 0 to 4 picks the display texts; `genre` "QCF" writes the map's user codes,
    // any other kind the configuration's.
    bool GenereCfgClavier(const std::string& chemin, TGestionParam* param, int langue,
                          TModCde* clavier, const std::string& genre);
    // `langue` is not used.
    bool GenereCfgEsclave(const std::string& chemin, TGestionParam* param, int langue,
                          TModPui* module);

    // Clears both lists, then lists the modules that get an image, in file order (Quarnel
    // keypads 5 and 6; with "QCF" also the Brakka and Velgan slaves 1 to 4 and the
    // master 0): generic names and user names; answers how many.
    unsigned char ListeModulesACharger(const std::string& genre,
                                       std::vector<std::string>& nomsGeneriques,
                                       std::vector<std::string>& nomsUtilisateur);
    // Place in that list of the master's image; -1 when the list has none.
    int IndexImageMaitre(const std::string& genre) const;
    // Writes the image of the i-th listed module into `dossier` + fichiers[i] and sets
    // resultats[i] to 1 when written, 0 otherwise, going on with the next after a
    // failure. A name that is not a plain file name in that folder fails its file.
    void CreeFichiersCfg(const std::string& dossier, const std::vector<std::string>& fichiers,
                         TGestionParam* param, int langue,
                         std::array<unsigned char, 7>& resultats, const std::string& genre);

    // Adds the anemometer interface 10, the message-panel block 1 and the Quarnel
    // keypad 5 rebuilt from a keypad's memory. False, with nothing changed, when the
    // image or the map is missing, the map lacks a name read, or one of those modules
    // exists already.
    bool ImporteImagePmv(const TMemory64* image, TGestionParam* param);

    // The byte list at its own address, or at `adresse`. False, nothing written, when
    // the image or the list is null or the bytes would run past FFFF.
    bool EcritOctetsParam(TMemory64* image, const TParamOrb_2* param);
    bool EcritOctetsParamAdresse(TMemory64* image, const TParamOrb_2* param, int adresse);

    TInfoGene* InfoGene = nullptr;
    TArchiHard* ArchiHard = nullptr;
    TParameters* Parameters = nullptr; // null for a root built without a parameter map
    TMessages* Messages = nullptr;
    TDataE2prom* DataE2prom = nullptr;
};
