// Configuration files (.qcf), message-panel files (.qmf), the compact tag stream that the
// master module keeps in its E2PROM, and the rebuild of a .qcf from a read-back stream.
//
// TGestionQcf holds no state: the configuration root makes one object per operation.
// Every file is written beside its target under a temporary name and renamed over the
// target only once it is complete and sealed, so a failed save never damages what was
// there before.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <libxml/tree.h>
#include <libxml/xpath.h>

class Component;
class TConfig_Etendu;
class TModPui;
class TModCde;
class TModInt;
class TPl_Asservissement;
class TParameters;
class TMess;
class TDefilement;
class TTonalite;
class TParamPmv;

// The compact tag stream while it is being built: a sequence of one-character tags, each
// either alone (a marker) or followed by two hex digits of length and the value. A value
// longer than two length digits can say, or a stream longer than four prefix digits can
// say, is never written: the first such problem is kept in `Erreur` and the save refuses.
class TFluxQcf {
public:
    static constexpr std::size_t kValeurMax = 255;
    static constexpr std::size_t kFluxMax = 65535;

    void AjouteMarqueur(std::string_view tag);
    void AjouteChamp(std::string_view tag, std::string_view valeur);

    const std::string& Corps() const { return corps_; }
    bool EnErreur() const { return !erreur_.empty(); }
    const std::string& Erreur() const { return erreur_; }

    // The whole stream, length prefix first; empty when the stream cannot be stored.
    std::string AvecLongueur();

private:
    std::string corps_;
    std::string erreur_;
};

class TGestionQcf {
public:
    explicit TGestionQcf(Component* owner = nullptr);

    // ---- files -------------------------------------------------------------------------
    // 1 = written and sealed; anything else leaves the previous file untouched.
    unsigned char SauveConfigQcf(TConfig_Etendu* config, const std::string& path);
    unsigned char SauveMessagesQmf(TConfig_Etendu* config, const std::string& path);
    // 255 = loaded; see the status codes below.
    int ChargeConfigQcf(TConfig_Etendu* config, const std::string& path);
    int ChargeMessagesQmf(TConfig_Etendu* config, const std::string& path);
    // `corps` is the stream as read back, without its four-digit prefix; `longueur` the
    // number of its characters. 1 = rebuilt and sealed.
    unsigned char ReconstruitConfigQcf(TConfig_Etendu* config, const std::string& path,
                                       const char* corps, unsigned longueur);

    // Load statuses. Besides these, a step that would leave part of a module or interlock
    // behind ends the load with its own code: 11 logical input, 14 analog input, 17 output,
    // 20 blink timings, 23 sequence or its steps, 32 key, 35 lamp, 49 night mode, 52 day and
    // night ratio, 55 tone or its steps, 61 tone levels, 64 slave tones, 70 panel parameters
    // or messages, 79 display slot, 82 backlight; 41, 44 and 85 an interlock's bound input,
    // output or message. Callers test for 255 only.
    enum Statut : int {
        kRefuse = 0,          // seal refused, or the file does not parse
        kSansRacine = 1,
        kSansContexte = 2,
        kInfoGene = 4,
        kArchiHard = 6,       // also two modules with one Identifiant
        kAsservId = 38,       // an interlock with a bad or repeated Classement, or a bad Id
        kParametre = 46,
        kMessageSysteme = 76, // a system message with a bad or repeated Classement
        kSucces = 255,
    };

    // The whole configuration under `racine`, section by section, and the same values to the
    // stream with its section marks, up to its seal. The save writes that; a comparison of
    // two states of the model can read the stream alone.
    void EcritConfig(xmlNodePtr racine, TConfig_Etendu* config, TFluxQcf& flux);

    // ---- element writers (.qcf): each adds one element under `parent` and the same values
    // to the stream; nothing when handed no object.
    void EcritModPui(xmlNodePtr parent, TModPui* mod, TFluxQcf& flux);
    void EcritModCde(xmlNodePtr parent, TModCde* mod, TFluxQcf& flux);
    void EcritModInt(xmlNodePtr parent, TModInt* mod, TFluxQcf& flux);
    void EcritAsservissement(xmlNodePtr parent, TPl_Asservissement* ass, int numero,
                             TFluxQcf& flux);
    void EcritParametres(xmlNodePtr parent, TParameters* param, TFluxQcf& flux);
    void EcritMessage(xmlNodePtr parent, TMess* mess, int numero, TFluxQcf& flux);

    // ---- element writers (.qmf) -----------------------------------------------------------
    void EcritModPuiQmf(xmlNodePtr parent, TModPui* mod);
    void EcritModCdeQmf(xmlNodePtr parent, TModCde* mod);
    void EcritModIntQmf(xmlNodePtr parent, TModInt* mod);
    void EcritUserPass(xmlNodePtr parent, TParameters* param);

    // ---- reader steps: each answers its step code ------------------------------------------
    int LitInfoGenerales(xmlXPathContextPtr ctx, TConfig_Etendu* config);
    int LitArchiHardware(xmlXPathContextPtr ctx, TConfig_Etendu* config, const std::string& kind);
    int LitModulesPui(xmlXPathContextPtr ctx, TConfig_Etendu* config, const std::string& kind);
    int LitModulesCde(xmlXPathContextPtr ctx, TConfig_Etendu* config);
    int LitModulesInt(xmlXPathContextPtr ctx, TConfig_Etendu* config);
    // The steps below read the children of the element the context stands on (its `node`):
    // the module, the sequence, the tone, the panel parameters or the interlock being read.
    int LitEntreesLogiques(xmlXPathContextPtr ctx, Component* mod);
    int LitEntreesAnalog(xmlXPathContextPtr ctx, Component* mod);
    int LitSorties(xmlXPathContextPtr ctx, TModPui* mod);
    int LitClignotement(xmlXPathContextPtr ctx, TModPui* mod);
    int LitModeNuit(xmlXPathContextPtr ctx, TModPui* mod);
    int LitRatioMPower(xmlXPathContextPtr ctx, TModPui* mod);
    int LitDefilements(xmlXPathContextPtr ctx, TModPui* mod);
    int LitEtapesDefil(xmlXPathContextPtr ctx, TDefilement* defil);
    int LitTonalites(xmlXPathContextPtr ctx, TModPui* mod);
    int LitEtapesTonal(xmlXPathContextPtr ctx, TTonalite* ton);
    int LitZandorTones(xmlXPathContextPtr ctx, TModPui* mod);
    int LitTonesLevel(xmlXPathContextPtr ctx, TModPui* mod, const TParameters* defauts = nullptr);
    int LitParamPmv(xmlXPathContextPtr ctx, TModPui* mod);
    int LitMessagesPmv(xmlXPathContextPtr ctx, TParamPmv* param);
    int LitTouches(xmlXPathContextPtr ctx, TModCde* mod);
    int LitVoyants(xmlXPathContextPtr ctx, TModCde* mod);
    int LitMessBlc(xmlXPathContextPtr ctx, TModCde* mod);
    int LitRetroEclairage(xmlXPathContextPtr ctx, TModCde* mod);
    int LitAsservissements(xmlXPathContextPtr ctx, TConfig_Etendu* config);
    int LitAssEntrees(xmlXPathContextPtr ctx, TPl_Asservissement* ass);
    int LitAssSorties(xmlXPathContextPtr ctx, TPl_Asservissement* ass);
    int LitAssMessages(xmlXPathContextPtr ctx, TPl_Asservissement* ass);
    int LitParametresGeneraux(xmlXPathContextPtr ctx, TConfig_Etendu* config);
    int LitMessagesSysteme(xmlXPathContextPtr ctx, TConfig_Etendu* config);

private:
    int Charge(TConfig_Etendu* config, const std::string& path, const std::string& kind);
    int LitAssInOut(xmlXPathContextPtr ctx, TPl_Asservissement* ass, bool entree);

public:
    // ---- rebuild -------------------------------------------------------------------------
    // Reads one value field tagged `tag` at `pos`; on success moves `pos` past it.
    static bool LitChamp(char tag, std::string_view corps, std::size_t& pos, std::string& valeur);
    bool ReconstruitModPui(xmlNodePtr parent, std::string_view corps, std::size_t& pos);
    bool ReconstruitModCde(xmlNodePtr parent, std::string_view corps, std::size_t& pos);
    bool ReconstruitModInt(xmlNodePtr parent, std::string_view corps, std::size_t& pos);
    bool ReconstruitAsservissement(xmlNodePtr parent, std::string_view corps, std::size_t& pos);
    bool ReconstruitMessage(xmlNodePtr parent, std::string_view corps, std::size_t& pos);
    bool ReconstruitParametres(xmlNodePtr parent, std::string_view corps, std::size_t& pos);

    // ---- words of the files ----------------------------------------------------------------
    static std::string BoolVersXml(unsigned char code);
    static std::string ModeVersXml(unsigned char code);
    static std::string ClignoVersXml(unsigned char code);
    static std::string SignalVersXml(unsigned char code);
    static std::string TraitementVersXml(unsigned char code);
    static std::string MatriceVersXml(unsigned char code);
    static std::string TypeMessVersXml(unsigned char code);
    static unsigned char XmlVersBool(std::string_view mot);
    static unsigned char XmlVersMode(std::string_view mot);
    static unsigned char XmlVersCligno(std::string_view mot);
    static unsigned char XmlVersSignal(std::string_view mot);
    static unsigned char XmlVersTraitement(std::string_view mot);
    static unsigned char XmlVersMatrice(std::string_view mot);
    static unsigned char XmlVersTypeMess(std::string_view mot);

    // ---- digits of the stream ----------------------------------------------------------------
    static std::string BoolVersChamp(unsigned char code);
    static std::string ModeVersChamp(unsigned char code);
    static std::string ClignoVersChamp(unsigned char code);
    static std::string SignalVersChamp(unsigned char code);
    static std::string TraitementVersChamp(unsigned char code);
    static std::string MatriceVersChamp(unsigned char code);
    static std::string TypeMessVersChamp(unsigned char code);
    static std::string ChampVersXmlBool(std::string_view chiffre);
    static std::string ChampVersXmlMode(std::string_view chiffre);
    static std::string ChampVersXmlCligno(std::string_view chiffre);
    static std::string ChampVersXmlSignal(std::string_view chiffre);
    static std::string ChampVersXmlTraitement(std::string_view chiffre);
    static std::string ChampVersXmlMatrice(std::string_view chiffre);
    static std::string ChampVersXmlTypeMess(std::string_view chiffre);

    // ---- dates ------------------------------------------------------------------------------
    // One fixed French form, so files move between workstations: "dd/mm/yyyy hh:nn:ss",
    // the time left out at midnight.
    static std::string DateVersTexte(double date);
    // Reads the French form first, then the workstation's own form, then ISO 8601.
    static bool TexteVersDate(const std::string& texte, double* date);

    // Texts for a saved file never carry the control bytes that XML 1.0 cannot hold.
    static std::string TexteXml(std::string_view cp1252);
};
