// A sealed data file is parsed once: the seal is checked on the very document that is then
// read, so nothing can change between the check and the reading.
#include "Pl_GestionParam.h"
#include "Pl_GestionTon.h"
#include "Pl_Listes.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <sys/inotify.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// How many times `chemin` is opened while `lecture` runs.
int Ouvertures(const std::string& chemin, const std::function<void()>& lecture)
{
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(fd, 0);
    if (fd < 0)
        return -1;
    // Closes are watched too: two identical events in a row would be merged into one.
    EXPECT_GE(inotify_add_watch(fd, chemin.c_str(), IN_OPEN | IN_CLOSE), 0);
    lecture();
    int n = 0;
    alignas(inotify_event) char tampon[4096];
    for (;;) {
        const ssize_t lu = read(fd, tampon, sizeof tampon);
        if (lu <= 0)
            break;
        for (ssize_t p = 0; p < lu;) {
            const auto* e = reinterpret_cast<const inotify_event*>(tampon + p);
            if (e->mask & IN_OPEN)
                ++n;
            p += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
    close(fd);
    return n;
}

} // namespace

TEST(SealedReadOnce, EachShippedDataFileIsOpenedOnce)
{
    const fs::path dir = fs::temp_directory_path() / ("qtrsealonce-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    auto copie = [&](const char* relatif, const char* nom) {
        const fs::path vers = dir / nom;
        fs::copy_file(ProgramPath(relatif), vers, fs::copy_options::overwrite_existing);
        return vers.string();
    };

    const std::string param = copie("datas\\Parameters.xml", "Parameters.xml");
    TGestionParam map;
    bool lu = false;
    EXPECT_EQ(Ouvertures(param, [&] { lu = map.ChargeParametres(param); }), 1);
    EXPECT_TRUE(lu);

    const std::string inout = copie("datas\\InOut.xml", "InOut.xml");
    TListesElement listes;
    unsigned char statut = 0;
    EXPECT_EQ(Ouvertures(inout, [&] { statut = TGestionLis().ChargeFichierListes(&listes, inout); }), 1);
    EXPECT_EQ(statut, 255);

    const std::string tons = copie("datas\\Std_Tones.xml", "Std_Tones.xml");
    TPl_BiblioTonalites biblio;
    EXPECT_EQ(Ouvertures(tons, [&] { statut = TGestionTon().ChargeFichierTonalites(&biblio, tons); }), 1);
    EXPECT_EQ(statut, 255);

    fs::remove_all(dir);
}
