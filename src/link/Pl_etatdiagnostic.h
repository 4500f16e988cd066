// The state the diagnostic window shares with its polling thread, its network view and its
// module frames. The window owns one; the others keep pointers into it.
//
// Threads: every flag, mode, selection, presence and request byte is atomic, written whole
// by whichever side the comment names. The decoded state pages (the arrays after `Verrou`)
// are written by the polling thread and read by the window's refresh, each holding `Verrou`,
// so a refresh never sees half a page.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

struct TEtatDiagnostic {
    using Octet = std::atomic<std::uint8_t>;

    static constexpr int NbSlots = 9;     // bus identifiers 0-6, heater 7, anemometer 8
    static constexpr int NbEntrees = 32;  // status entries of a power module
    static constexpr int NbFlags = 6;     // flags per status entry
    static constexpr int NbDemandes = 42; // outputs or lamps that can be forced

    Octet DiagActif{0};             // window: 1 from its showing until it is left
    Octet LiaisonOk{0};             // polling thread
    Octet ModeFct{0};               // window and polling thread, through the calls below
    Octet VueReseau{1};             // window and network view
    Octet VueModule{0};             // window and network view
    Octet ModuleSelectionne{0};     // network view: bus identifier of the frame shown
    Octet NouveauFirmware{1};       // window: 1 new output coding, 0 old coding
    Octet MasquePages[NbSlots]{};   // window, when it builds the frames
    Octet PresenceModules[NbSlots]{}; // polling thread
    Octet DemandesMarche[NbDemandes]{}; // frames set an entry, polling thread clears it
    Octet DemandesArret[NbDemandes]{};  // the same for forced stops

    // ModeFct holds the mode of operation the radios show and the change the user asked that
    // the polling thread has not taken yet, in one byte that each side changes in one atomic
    // step: the window's click stores the mode it asks with the request bit; the thread takes
    // the request by clearing that bit, and sets a mode the system reported only while no
    // request waits, in the same compare-exchange as that check. A click can never fall
    // between the thread's check and its store, to be overwritten by a reply that tells the
    // mode from before it.
    static constexpr std::uint8_t kModeManuel = 0x01; // else automatic
    static constexpr std::uint8_t kDemandeMode = 0x02; // the window asked this mode; not taken yet
    enum class DemandeMode { Aucune, Auto, Manuel };

    bool Manuel() const { return (ModeFct.load() & kModeManuel) != 0; }
    // Window: the user turned on the radio of `manuel`, or of automatic mode.
    void DemandeChangementMode(bool manuel)
    {
        ModeFct.store(static_cast<std::uint8_t>(kDemandeMode | (manuel ? kModeManuel : 0)));
    }
    // Polling thread: takes the change asked, if any; the mode stays the one asked.
    DemandeMode PrendDemandeMode()
    {
        const std::uint8_t v = ModeFct.fetch_and(static_cast<std::uint8_t>(~kDemandeMode));
        if (!(v & kDemandeMode))
            return DemandeMode::Aucune;
        return (v & kModeManuel) ? DemandeMode::Manuel : DemandeMode::Auto;
    }
    // Polling thread: sets the mode `manuel` unless a change waits to be taken, in one step
    // with that check (`entre` runs between the check and the exchange: a test's hook).
    // True when it was set; `etaitManuel` then tells the mode it replaced.
    bool PoseMode(bool manuel, bool* etaitManuel = nullptr, const std::function<void()>& entre = {})
    {
        std::uint8_t v = ModeFct.load();
        do {
            if (v & kDemandeMode)
                return false;
            if (entre)
                entre();
        } while (!ModeFct.compare_exchange_weak(v, manuel ? kModeManuel : 0));
        if (etaitManuel)
            *etaitManuel = (v & kModeManuel) != 0;
        return true;
    }

    std::mutex Verrou;
    std::uint8_t EtatSorties[NbEntrees]{};
    std::uint8_t DefautsSorties[NbEntrees * NbFlags]{}; // entry e, flag k at e * 6 + k
    std::uint16_t ValeursAnalog[4]{};
    std::uint8_t EtatTouches[NbDemandes]{};
    std::uint8_t EtatVoyants[NbDemandes]{}; // 0, 1 or 2
    // The module the decoded pages were read from (kAucunModule: none yet) and which of its
    // pages they hold, in MasquePages bits. A page of another module starts the count
    // afresh, and so does a change of view: the pages read before no longer count, although
    // their entries stay.
    static constexpr std::uint8_t kAucunModule = 0xFF;
    std::uint8_t ModuleEtats = kAucunModule;
    std::uint8_t PagesEtats = 0;

    // State pages of module `id`: three for a power module, four on the keypad bus, none
    // for the interfaces.
    static constexpr std::uint8_t NbPages(std::uint8_t id) { return id <= 4 ? 3 : id <= 6 ? 4 : 0; }
    // The MasquePages bit that asks for `page` of module `id`; 0 for a page it does not have.
    static constexpr std::uint8_t BitPage(std::uint8_t id, std::uint8_t page)
    {
        if (page >= NbPages(id))
            return 0;
        return static_cast<std::uint8_t>((id <= 4 ? 0x01 : 0x10) << page);
    }
    // With Verrou held, after the decoder wrote a page of module `id` into the arrays
    // (`entiere`: the whole page; otherwise perhaps some of its entries).
    void NotePage(std::uint8_t id, std::uint8_t page, bool entiere)
    {
        if (BitPage(id, page) == 0)
            return; // never polled: not a page of this module
        if (id != ModuleEtats) {
            ModuleEtats = id;
            PagesEtats = 0;
        }
        if (entiere)
            PagesEtats |= BitPage(id, page);
    }
    // With Verrou held, once the view has changed (the network view shown, or a module's
    // frame): a frame shown again waits for pages read after it came back, as one shown for
    // the first time does, never drawing what its module reported before the visit.
    void RecommencePages()
    {
        ModuleEtats = kAucunModule;
        PagesEtats = 0;
    }
    // With Verrou held: the arrays hold every page module `id` is polled for, all read from
    // that module. A frame draws its module's states only then.
    bool EtatsDuModule(std::uint8_t id) const
    {
        if (id >= NbSlots)
            return false;
        const std::uint8_t masque = MasquePages[id].load();
        return masque == 0 || (ModuleEtats == id && (PagesEtats & masque) == masque);
    }
};
