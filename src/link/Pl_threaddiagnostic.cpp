#include "Pl_threaddiagnostic.h"

#include "Hwi_comrs232.h"
#include "KorvaneTools.h"
#include "LinkTimeouts.h"

#include <algorithm>

namespace {

using Tag = TPL_AnalyseFrame::Tag;

// Attempts of one paced request. The pages a module is polled for, and their order, come
// from the shared state (TEtatDiagnostic::BitPage), which the window's refresh reads too.
constexpr int kEssais = 3;
// Longest stretch the receive pump sleeps before looking again at an event that another
// thread sets (the pacing tick): a quarter of a tick, at most 50 ms. Shorter slices cost
// wake-ups for nothing.
int TranchePompe()
{
    return std::clamp(Delais().diagPacing / 4, 1, 50);
}

} // namespace

PL_Thread_Diagnostic::PL_Thread_Diagnostic(TEtatDiagnostic& etat, QObject* parent)
    : QThread(parent), etat_(etat)
{
}

PL_Thread_Diagnostic::~PL_Thread_Diagnostic()
{
    // The owner ends the polling before it lets go of the thread; this only makes sure.
    etat_.DiagActif.store(0);
    wait();
}

QString PL_Thread_Diagnostic::PortTrouve() const
{
    std::lock_guard lock(nomMutex_);
    return portTrouve_;
}

void PL_Thread_Diagnostic::run()
{
    etat_.LiaisonOk.store(0);
    for (;;) {
        bool trouve = false;
        while (etat_.DiagActif.load() == 1) {
            const std::int64_t debut = MonotonicMs();
            if ((trouve = RechercheComPort()))
                break;
            // A silent port has already had its wait, so passes over silent ports follow one
            // another at once. But a port that answers the probe at once with something else
            // than "X" would be reopened hundreds of times a second: a pass lasts at least
            // diagSearchPass. A pass that could probe no port at all lasts as long as one
            // silent port would.
            const int duree = portsSondes_ > 0 ? Delais().diagSearchPass : Delais().diagSearch;
            for (std::int64_t reste = debut + duree - MonotonicMs();
                 reste > 0 && etat_.DiagActif.load() == 1; reste = debut + duree - MonotonicMs())
                QThread::msleep(static_cast<unsigned long>(std::min<std::int64_t>(reste, 20)));
        }
        if (!trouve)
            break;

        etat_.LiaisonOk.store(1);
        DebutSilence.store(MonotonicMs());
        Tag n = TPL_AnalyseFrame::AtN, o = TPL_AnalyseFrame::AtO;
        Envoie("@", EvtTrameRecue, &n, &o, Delais().diagReply);

        bool perdu = false;
        while (etat_.DiagActif.load() == 1) {
            CycleDiagnostic();
            TraiteReponses();
            if (port_.Failed()) {
                perdu = true;
                break;
            }
        }
        if (!perdu) {
            TEtatDiagnostic::Octet toujours{1};
            EnvoiTrameCadencee(&toujours, "@N", Delais().diagReply, TPL_AnalyseFrame::AtN,
                               TPL_AnalyseFrame::AtO, false);
            break;
        }
        // The adapter went away: search again, as at the start.
        port_.Close();
        {
            std::lock_guard lock(nomMutex_);
            portTrouve_.clear();
        }
        etat_.LiaisonOk.store(0);
        Rafraichit();
    }
    port_.Close();
}

bool PL_Thread_Diagnostic::RechercheComPort()
{
    portsSondes_ = 0;
    for (const QString& nom : ports_) {
        if (etat_.DiagActif.load() != 1)
            return false;
        if (!port_.Open(nom, PortSettings::Application())) {
            port_.Close();
            continue;
        }
        port_.Clear();
        decoupeur_.Reset();
        if (Envoie("X", EvtTrameRecue, nullptr, nullptr, Delais().diagSearch) == 3) {
            std::lock_guard lock(nomMutex_);
            portTrouve_ = nom;
            return true;
        }
        // A port that failed at once (the write) was not waited on.
        if (!port_.Failed())
            ++portsSondes_;
        port_.Close();
    }
    return false;
}

int PL_Thread_Diagnostic::Envoie(std::string_view texte, ManualResetEvent& evenement, Tag* a,
                                 Tag* b, int delai)
{
    return EnvoieCommandeEvenement(
        port_, texte, evenement, a ? &Analyseur.Flag(*a) : nullptr,
        b ? &Analyseur.Flag(*b) : nullptr, &Analyseur.Flag(TPL_AnalyseFrame::X), delai,
        [this](ManualResetEvent& e, int ms) { return Attend(e, ms); });
}

bool PL_Thread_Diagnostic::EnvoiTrameCadencee(TEtatDiagnostic::Octet* demande,
                                              const std::string& texte, int delai, Tag drapeauA,
                                              Tag drapeauB, bool unCoup)
{
    if (!demande || demande->load() != 1)
        return false;
    if (unCoup)
        demande->store(0);
    for (int essai = 0; essai < kEssais; ++essai) {
        if (!Attend(EvtEnvoiTrame, Delais().diagPacing))
            continue;
        EvtEnvoiTrame.Reset();
        if (Envoie(texte, EvtTrameRecue, &drapeauA, &drapeauB, delai) == 1)
            return true;
    }
    if (unCoup)
        demande->store(1);
    return false;
}

void PL_Thread_Diagnostic::CycleDiagnostic()
{
    const int delai = Delais().diagReply;
    int tentes = 0;

    if (etat_.VueReseau.load() == 1) {
        ++tentes;
        EnvoiTrameCadencee(&etat_.VueReseau, "I", delai, TPL_AnalyseFrame::IO,
                           TPL_AnalyseFrame::IN, false);
    }

    // Taken before it is served, so a change asked meanwhile waits for the next cycle. A
    // change that gets no accepted reply in its attempts is given up: the system's answer, if
    // any ("@N" to "@O"), then sets the mode, and the user asks again if he wants.
    if (const auto demande = etat_.PrendDemandeMode(); demande != TEtatDiagnostic::DemandeMode::Aucune) {
        const bool manuel = demande == TEtatDiagnostic::DemandeMode::Manuel;
        TEtatDiagnostic::Octet toujours{1};
        ++tentes;
        EnvoiTrameCadencee(&toujours, manuel ? "@O" : "@N", delai,
                           manuel ? TPL_AnalyseFrame::AtO : TPL_AnalyseFrame::AtN,
                           manuel ? TPL_AnalyseFrame::AtN : TPL_AnalyseFrame::AtO, false);
    }

    if (etat_.VueModule.load() == 1) {
        const std::uint8_t id = etat_.ModuleSelectionne.load();
        const std::string module = OctetVersHex(id);
        // The request arrays name no module: what the module shown before left pending
        // (a refused force is kept) was meant for it, never for the one shown now.
        if (moduleDemandes_ != kAucunModule && moduleDemandes_ != id)
            AnnuleDemandes();
        moduleDemandes_ = id;
        TEtatDiagnostic::Octet toujours{1};
        ++tentes;
        EnvoiTrameCadencee(&toujours, "I", delai, TPL_AnalyseFrame::IO, TPL_AnalyseFrame::IN,
                           false);
        const std::uint8_t masque = id < TEtatDiagnostic::NbSlots ? etat_.MasquePages[id].load() : 0;
        for (std::uint8_t page = 0; page < TEtatDiagnostic::NbPages(id); ++page) {
            if (!(masque & TEtatDiagnostic::BitPage(id, page)))
                continue;
            ++tentes;
            EnvoiTrameCadencee(&etat_.VueModule, "E" + module + OctetVersHex(page), delai,
                               TPL_AnalyseFrame::EO, TPL_AnalyseFrame::EN, false);
            TraiteReponses();
        }

        if (!etat_.Manuel()) {
            // A force asked in automatic mode first turns the system to manual: the window's
            // refresh sees it and asks "@O"; the request goes out in a later cycle. A change
            // the user asked meanwhile goes first.
            bool demande = false;
            for (int i = 0; i < TEtatDiagnostic::NbDemandes; ++i)
                demande |= etat_.DemandesMarche[i].load() == 1 || etat_.DemandesArret[i].load() == 1;
            if (demande)
                etat_.PoseMode(true, nullptr, AvantPoseMode);
        } else {
            for (int i = 0; i < TEtatDiagnostic::NbDemandes; ++i) {
                if (etat_.DemandesArret[i].load() != 1)
                    continue;
                ++tentes;
                EnvoiTrameCadencee(&etat_.DemandesArret[i],
                                   "R" + module + OctetVersHex(static_cast<unsigned char>(i)),
                                   delai, TPL_AnalyseFrame::RO, TPL_AnalyseFrame::RN, true);
            }
            for (int i = 0; i < TEtatDiagnostic::NbDemandes; ++i) {
                if (etat_.DemandesMarche[i].load() != 1)
                    continue;
                ++tentes;
                EnvoiTrameCadencee(&etat_.DemandesMarche[i],
                                   "S" + module + OctetVersHex(static_cast<unsigned char>(i)),
                                   delai, TPL_AnalyseFrame::SO, TPL_AnalyseFrame::SN, true);
            }
        }
    }

    if (tentes == 0) {
        // Neither view asks anything: wait for a tick rather than turn round empty.
        if (Attend(EvtEnvoiTrame, Delais().diagPacing))
            EvtEnvoiTrame.Reset();
    }
    TraiteReponses();
}

void PL_Thread_Diagnostic::TraiteReponses()
{
    auto prend = [this](Tag t) { return Analyseur.Flag(t).exchange(0) == 1; };

    if (prend(TPL_AnalyseFrame::IO)) {
        etat_.LiaisonOk.store(1);
        std::uint8_t presence[TEtatDiagnostic::NbSlots] = {};
        Analyseur.DecodeTrameIO(presence);
        for (int i = 0; i < TEtatDiagnostic::NbSlots; ++i)
            etat_.PresenceModules[i].store(presence[i]);
    }
    if (prend(TPL_AnalyseFrame::IN))
        etat_.LiaisonOk.store(0);
    if (prend(TPL_AnalyseFrame::EO)) {
        std::uint8_t id = 0xFF;
        bool decode;
        {
            std::lock_guard lock(etat_.Verrou);
            decode = Analyseur.DecodeTrameEO(
                &id, etat_.EtatSorties,
                reinterpret_cast<std::uint8_t(*)[TEtatDiagnostic::NbFlags]>(etat_.DefautsSorties),
                etat_.ValeursAnalog, etat_.EtatTouches, etat_.EtatVoyants);
            // The refresh may run after the user chose another module: it must know whose
            // states these are.
            unsigned char page = 0;
            const std::string& texte = Analyseur.TexteEO();
            const bool pageLue = texte.size() >= 6 && HexVersOctet(std::string_view(texte).substr(4, 2), &page);
            etat_.NotePage(id, page, decode && pageLue);
        }
        etat_.LiaisonOk.store(decode && id == etat_.ModuleSelectionne.load() ? 1 : 0);
    }
    if (prend(TPL_AnalyseFrame::EN))
        etat_.LiaisonOk.store(0);
    // A mode reply tells the mode before any change the user asked since: while such a
    // change waits to be sent, the reply must not undo it.
    if (prend(TPL_AnalyseFrame::AtO))
        etat_.PoseMode(true, nullptr, AvantPoseMode);
    bool etaitManuel = false;
    if (prend(TPL_AnalyseFrame::AtN) && etat_.PoseMode(false, &etaitManuel, AvantPoseMode) && etaitManuel) {
        // The system stays in automatic mode (it refused manual mode): the forces that asked
        // for manual mode cannot be served, and left pending they would ask it again in every
        // cycle.
        AnnuleDemandes();
    }
    if (MonotonicMs() - DebutSilence.load() >= Delais().diagLinkLost)
        etat_.LiaisonOk.store(0);
    Rafraichit();
}

void PL_Thread_Diagnostic::Rafraichit()
{
    // The window may be slow to refresh (a loaded machine, a queue of receive lamps before
    // the refresh): the thread reads no port meanwhile, and what the system sent is read
    // once it is back. Counted as silence, a slow window would show an answering system lost.
    const std::int64_t debut = MonotonicMs();
    emit rafraichir();
    DebutSilence.fetch_add(MonotonicMs() - debut);
}

bool PL_Thread_Diagnostic::Attend(ManualResetEvent& evenement, int delai)
{
    const std::int64_t fin = MonotonicMs() + std::max(delai, 0);
    for (;;) {
        Recoit();
        if (evenement.IsSet())
            return true;
        const std::int64_t reste = fin - MonotonicMs();
        if (reste <= 0)
            return false;
        // The receive event is set by this pump alone: it can wait for the port the whole time.
        const std::int64_t plafond = &evenement == &EvtTrameRecue ? reste : TranchePompe();
        const int tranche = static_cast<int>(std::min<std::int64_t>(reste, plafond));
        if (port_.IsOpen())
            port_.WaitForMore(tranche);
        else
            evenement.Wait(tranche);
    }
}

void PL_Thread_Diagnostic::Recoit()
{
    if (!port_.IsOpen())
        return;
    const qint64 n = port_.BytesWaiting();
    if (n <= 0)
        return;
    for (const std::string& paquet : decoupeur_.Ajoute(port_.Read(n)))
        TraitePaquet(paquet);
}

void PL_Thread_Diagnostic::TraitePaquet(std::string_view paquet)
{
    if (Analyseur.AnalyseTrame(paquet))
        EvtTrameRecue.Set();
    port_.Write(std::string(1, kACK), SerialPort::WriteTimeoutFor(1));
    DebutSilence.store(MonotonicMs());
    emit paquetRecu();
}

void PL_Thread_Diagnostic::AnnuleDemandes()
{
    for (int i = 0; i < TEtatDiagnostic::NbDemandes; ++i) {
        etat_.DemandesMarche[i].store(0);
        etat_.DemandesArret[i].store(0);
    }
}
