/*
 * Builds STX/ETX frames with an exclusive-or check and runs one request and reply per call on a
 * serial port the caller owns. The synchronous senders all go through AttendReponse, which clears
 * the port, writes, and polls the byte count until it reaches an expected reply length or the
 * windows from Delais() run out. They then read exactly that many bytes and compare them. The
 * event-driven sender only writes and learns the outcome from the flags that the port's packet
 * handler sets.
 */
#include "Hwi_comrs232.h"

#include "KorvaneTools.h"
#include "LinkTimeouts.h"

#include <algorithm>
#include <initializer_list>

namespace {

// For the text "AB" this gives 0x41 ^ 0x42 = 0x03, which the frame carries as two hex digits.
unsigned char OuExclusif(std::string_view texte)
{
    unsigned char x = 0;
    for (char c : texte)
        x ^= static_cast<unsigned char>(c);
    return x;
}

// A framed reply as expected from the module: the ACK byte followed by the whole frame of `texte`.
std::string Acquitte(std::string_view texte)
{
    return std::string(1, kACK) + ConstruitTrame(texte);
}

bool EstChiffreHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

// Clears the port, writes `envoi`, then waits for the first reply byte (at most
// `delaiPremierOctet` ms after the request has left) and for the byte count to reach one
// of `cibles` (at most the completion window after the first byte). Answers the count of
// bytes then waiting, 0 when nothing came, -1 when the port failed.
qint64 AttendReponse(SerialPort& port, const std::string& envoi,
                     std::initializer_list<qint64> cibles, int delaiPremierOctet)
{
    if (!port.Clear())
        return -1;
    if (!port.Write(envoi, SerialPort::WriteTimeoutFor(envoi.size())))
        return -1;

    // The first-byte delay is counted from after the write, and WaitForMore gets only the time
    // still left, so repeated wake-ups do not stretch the wait.
    const std::int64_t debut = MonotonicMs();
    qint64 n = port.BytesWaiting();
    while (n == 0) {
        const std::int64_t reste = delaiPremierOctet - (MonotonicMs() - debut);
        if (reste <= 0)
            return 0;
        port.WaitForMore(static_cast<int>(reste));
        n = port.BytesFetched();
    }
    if (n < 0)
        return -1;

    // The completion window restarts at the first byte. Reaching any target count ends the wait at
    // once. A count that never matches is returned as it stands when the window runs out, and the
    // callers reject it.
    const int fenetre = Delais().completionWindow;
    const std::int64_t premier = MonotonicMs();
    for (;;) {
        if (n < 0)
            return -1;
        if (std::find(cibles.begin(), cibles.end(), n) != cibles.end())
            return n;
        const std::int64_t reste = fenetre - (MonotonicMs() - premier);
        if (reste <= 0)
            return n;
        port.WaitForMore(static_cast<int>(reste));
        n = port.BytesFetched();
    }
}

} // namespace

std::string ConstruitTrame(std::string_view texte)
{
    std::string trame;
    trame.reserve(texte.size() + 4);
    trame += kSTX;
    trame.append(texte);
    trame += kETX;
    trame += OctetVersHex(OuExclusif(texte));
    return trame;
}

int EnvoieCommande(SerialPort& port, std::string_view texte, std::string_view attendu,
                   int delaiPremierOctet, bool encadre)
{
    const std::string envoi = encadre ? ConstruitTrame(texte) : std::string(texte);
    const std::string reponse = encadre ? Acquitte(attendu) : std::string(attendu);
    // Only a reply of exactly this length is read; a shorter or longer one makes the call answer 0
    // and is left unread.
    const auto cible = static_cast<qint64>(reponse.size());
    const qint64 n = AttendReponse(port, envoi, {cible}, delaiPremierOctet);
    if (n <= 0 || n != cible)
        return 0;
    return port.Read(n) == reponse ? 1 : 0;
}

int EnvoieRequete(SerialPort& port, std::string_view requete, std::string_view tag,
                  int nbDonnees, int delaiPremierOctet, bool encadre, std::string* donnees)
{
    if (nbDonnees < 0)
        return 0;
    const std::string envoi = encadre ? ConstruitTrame(requete) : std::string(requete);
    // ACK, STX, tag, data, ETX and two check digits: tag "IO" with 9 data characters gives
    // 1+1+2+9+1+2 = 16 bytes.
    const auto cible = static_cast<qint64>(1 + 1 + tag.size() + nbDonnees + 1 + 2);
    const qint64 n = AttendReponse(port, envoi, {cible}, delaiPremierOctet);
    if (n <= 0 || n != cible)
        return 0;
    const std::string recu = port.Read(n);
    if (static_cast<qint64>(recu.size()) != cible)
        return 0;

    // A reply is taken only when it is a whole acknowledged frame with the right check
    // digits and hexadecimal data: a stray or garbled byte must not end up in memory.
    const std::string_view r(recu);
    // Index of the ETX byte; in the 16-byte example it is 2+2+9 = 13, with the check digits at 14
    // and 15.
    const std::size_t finTexte = 2 + tag.size() + static_cast<std::size_t>(nbDonnees);
    if (r[0] != kACK || r[1] != kSTX || r.substr(2, tag.size()) != tag || r[finTexte] != kETX)
        return 0;
    const std::string_view texte = r.substr(2, finTexte - 2);
    if (r.substr(finTexte + 1, 2) != OctetVersHex(OuExclusif(texte)))
        return 0;
    const std::string_view data = texte.substr(tag.size());
    if (!std::all_of(data.begin(), data.end(), EstChiffreHex))
        return 0;
    if (donnees)
        *donnees = std::string(data);
    return 1;
}

int EnvoieCommandeChoix(SerialPort& port, std::string_view texte, std::string_view reponse1,
                        std::string_view reponse2, std::string_view reponse3,
                        std::string_view refus, int longueurMin, int delaiPremierOctet,
                        bool encadre)
{
    auto prepare = [encadre](std::string_view s) {
        return encadre ? Acquitte(s) : std::string(s);
    };
    const std::string envoi = encadre ? ConstruitTrame(texte) : std::string(texte);
    const std::string r1 = prepare(reponse1), r2 = prepare(reponse2), r3 = prepare(reponse3);
    const std::string rf = prepare(refus);
    const auto l1 = static_cast<qint64>(r1.size()), l2 = static_cast<qint64>(r2.size()),
               l3 = static_cast<qint64>(r3.size()), lf = static_cast<qint64>(rf.size());
    // The wait stops as soon as the count equals any of the four reply lengths.
    const qint64 c = AttendReponse(port, envoi, {l1, l2, l3, lf}, delaiPremierOctet);
    if (c <= 0)
        return 0;
    // An exact match with reply 1, 2 or 3 is tried first; a count longer than `longueurMin` is
    // accepted as any reply, but only if its bytes are not the refusal.
    const bool plusLong = c > longueurMin;
    if (!(c == l1 || c == l2 || c == l3 || plusLong))
        return 0;
    const std::string recu = port.Read(c);
    if (recu == r1 || recu == r2 || recu == r3)
        return 1;
    return (recu != rf && plusLong) ? 1 : 0;
}

int EnvoieCommandeEvenement(SerialPort& port, std::string_view commande,
                            ManualResetEvent& evenement, std::atomic<std::uint8_t>* drapeauA,
                            std::atomic<std::uint8_t>* drapeauB,
                            std::atomic<std::uint8_t>* drapeauC, int delai)
{
    return EnvoieCommandeEvenement(
        port, commande, evenement, drapeauA, drapeauB, drapeauC, delai,
        [](ManualResetEvent& e, int ms) { return e.Wait(ms); });
}

int EnvoieCommandeEvenement(SerialPort& port, std::string_view commande,
                            ManualResetEvent& evenement, std::atomic<std::uint8_t>* drapeauA,
                            std::atomic<std::uint8_t>* drapeauB,
                            std::atomic<std::uint8_t>* drapeauC, int delai,
                            const AttenteEvenement& attente)
{
    // Flags and event are cleared before the write, so a reply left from an earlier command cannot
    // be taken for this one.
    for (auto* d : {drapeauA, drapeauB, drapeauC})
        if (d)
            d->store(0);
    evenement.Reset();
    const std::string trame = ConstruitTrame(commande);
    if (!port.Write(trame, SerialPort::WriteTimeoutFor(trame.size())))
        return 0;
    if (!attente(evenement, delai))
        return 0;
    // Lowered again after the wait, so the event is down for the next command. The flags are
    // tested A, B, C in turn, so with A and C both set the answer is 1.
    evenement.Reset();
    if (drapeauA && drapeauA->load() == 1)
        return 1;
    if (drapeauB && drapeauB->load() == 1)
        return 2;
    if (drapeauC && drapeauC->load() == 1)
        return 3;
    return 0;
}
