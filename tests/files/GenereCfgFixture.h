// A configuration with the shipped parameter map, a private folder for the device image
// files, and the HEX reader to look at what the generators wrote.
#pragma once

#include "Hwi_gestionhex.h"
#include "Pl_Config.h"
#include "Pl_generecfg.h"
#include "Pl_hexfile.h"
#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

// Each test gets a fresh configuration over the shipped map with a 24V supply, plus a folder of
// its own that is removed before and after the test.
class GenereCfgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder name joins process id, suite name and test name, so parallel runs and
        // different tests do not share files. Anything left there by an earlier run is removed
        // first.
        dir_ = std::filesystem::temp_directory_path()
             / ("qtrgen-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        const std::string map = ProgramPath("datas\\Parameters.xml");
        ASSERT_TRUE(map_.ChargeParametres(map)) << map;
        cfg_ = std::make_unique<TConfig_Etendu>(&map_);
        // 24V is the default supply here; a test that needs 12V sets it itself.
        cfg_->SetTensionAlim("24V");
    }
    void TearDown() override
    {
        cfg_.reset();
        std::filesystem::remove_all(dir_);
    }

    std::string Chemin(const std::string& nom) const { return (dir_ / nom).string(); }
    std::string Dossier() const { return dir_.string() + "/"; }

    static std::string Lit(const std::string& chemin)
    {
        std::ifstream f(chemin, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static std::vector<std::string> Lignes(const std::string& chemin)
    {
        std::vector<std::string> lignes;
        std::istringstream in(Lit(chemin));
        std::string l;
        while (std::getline(in, l)) {
            // A trailing CR is dropped, so a file with CRLF line ends compares equal to plain
            // lines.
            if (!l.empty() && l.back() == '\r')
                l.pop_back();
            lignes.push_back(l);
        }
        return lignes;
    }
    static bool Contient(const std::vector<std::string>& lignes, const std::string& l)
    {
        for (const auto& x : lignes)
            if (x == l)
                return true;
        return false;
    }

    // The file read back by the Intel HEX reader; null (test failed) when it is refused.
    static std::unique_ptr<TPL_HexFile> Relit(const std::string& chemin)
    {
        auto h = std::make_unique<TPL_HexFile>();
        const unsigned char r = h->ChargeFichier(chemin);
        EXPECT_EQ(r, 0) << chemin;
        if (r != 0)
            return nullptr;
        return h;
    }

    int A(const char* nom) const
    {
        const TParamOrb* p = map_.GetParamOrb(nom);
        EXPECT_NE(p, nullptr) << nom;
        // A missing name records a failure and yields 0, so the test goes on reading address 0.
        return p != nullptr ? p->GetAdresse() : 0;
    }
    TParamOrb* P(const char* nom) const { return map_.GetParamOrb(nom); }

    TModPui* Pui(int n, int type, int i2c = 0x40)
    {
        // Power and keypad modules share the Modul_<n> name, so each test gives its modules
        // distinct numbers. Gen<n> and User<n> let the lists of loaded modules be checked by name.
        auto* m = Component::Create<TModPui>(cfg_->ArchiHard, "Modul_" + std::to_string(n));
        m->SetTypeModul(type);
        m->SetIdentifiant(n);
        m->SetAdresseI2C(i2c);
        m->SetGenericName("Gen" + std::to_string(n));
        m->SetUserName("User" + std::to_string(n));
        return m;
    }
    TModCde* Cde(int n, int type, int i2c = 0x6C)
    {
        auto* m = Component::Create<TModCde>(cfg_->ArchiHard, "Modul_" + std::to_string(n));
        m->SetTypeModul(type);
        m->SetIdentifiant(n);
        m->SetAdresseI2C(i2c);
        m->SetGenericName("Gen" + std::to_string(n));
        m->SetUserName("User" + std::to_string(n));
        return m;
    }
    static TSortie* Sortie(TModPui* m, int position)
    {
        // Both position fields take the same value, and the output is marked used. A call to
        // CreeSortie alone gives an unused output.
        auto* s = CreeSortie(TIoInit{m, position, position, "S" + std::to_string(position)});
        s->SetUsed();
        return s;
    }

    TGestionParam map_;
    std::unique_ptr<TConfig_Etendu> cfg_;
    std::filesystem::path dir_;
};
