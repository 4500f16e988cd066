// Hand-made data files for the reader tests: written to a private temporary folder and
// sealed the way the build seals the shipped ones.
#pragma once

#include "XmlSeal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

class FixturesDonnees : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path()
             / ("qtrdonnees-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Writes the text as it is, unsealed.
    std::string Ecrit(const std::string& nom, const std::string& texte)
    {
        const auto p = dir_ / nom;
        std::ofstream(p, std::ios::binary) << texte;
        return p.string();
    }

    // Writes and seals.
    std::string Scelle(const std::string& nom, const std::string& texte)
    {
        const std::string p = Ecrit(nom, texte);
        TGestionSignXml sceau;
        EXPECT_EQ(sceau.Lock_XML_KorvaneFile(p), 1) << p;
        return p;
    }

    static std::string Lit(const std::string& chemin)
    {
        std::ifstream f(chemin, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    // The shipped data files, sealed by the build beside the executable.
    static std::string Livre(const std::string& nom)
    {
        const char* home = std::getenv("QTRSETUP_HOME");
        return std::string(home != nullptr && *home != '\0' ? home : QTR_BINARY_DIR) + "/datas/" + nom;
    }

    std::filesystem::path dir_;
};
