#include "AppFixture.h"
#include "NameValidator.h"
#include "Pictures.h"
#include "QtrApplication.h"
#include "TextTable.h"

#include <QImage>
#include <QLineEdit>

#include <stdexcept>

using PlatformTest = AppTest;

TEST_F(PlatformTest, LanguageReadsAsFrenchUnlessZeroToFour)
{
    const struct {
        const char* stored;
        int expected;
    } cases[] = {{nullptr, 0}, {"0", 0}, {"1", 1}, {"2", 2}, {"4", 4}, {"5", 0}, {"7", 0},
                 {"-1", 0}, {"abc", 0}, {"", 0}, {"2x", 0}};
    for (const auto& c : cases) {
        ClearSettings();
        if (c.stored != nullptr)
            WriteSettings(QStringLiteral("[General]\nLanguage=%1\n").arg(QString::fromLatin1(c.stored)));
        EXPECT_EQ(QtrSettings::Language(), c.expected) << (c.stored ? c.stored : "(absent)");
    }
}

TEST_F(PlatformTest, ReadingNeverCreatesTheSettingsFile)
{
    EXPECT_EQ(QtrSettings::Language(), 0);
    EXPECT_EQ(QtrSettings::ComPortSpeed(), QStringLiteral("9 600"));
    EXPECT_EQ(QtrSettings::PathConfig(QStringLiteral("fallback")), QStringLiteral("fallback"));
    EXPECT_EQ(QtrSettings::PathAsservissement(), QString());
    EXPECT_FALSE(QFile::exists(settingsFile));
}

TEST_F(PlatformTest, WrittenValuesReadBackAndKeepTheirNames)
{
    QtrSettings::SetLanguage(3);
    QtrSettings::SetComPortSpeed(QStringLiteral("38 400"));
    QtrSettings::SetPathConfig(QStringLiteral("/tmp/conf/"));
    QtrSettings::SetPathAsservissement(QStringLiteral("/tmp/ass/"));
    EXPECT_EQ(QtrSettings::Language(), 3);
    EXPECT_EQ(QtrSettings::ComPortSpeed(), QStringLiteral("38 400"));
    EXPECT_EQ(Stored(QStringLiteral("Language")).toInt(), 3);
    EXPECT_EQ(Stored(QStringLiteral("ComPortSpeed")).toString(), QStringLiteral("38 400"));
    EXPECT_EQ(Stored(QStringLiteral("PathConfig")).toString(), QStringLiteral("/tmp/conf/"));
    EXPECT_EQ(Stored(QStringLiteral("PathAsservissement")).toString(), QStringLiteral("/tmp/ass/"));
}

TEST(TextTableTest, LanguageOutsideTheColumnsReadsFrench)
{
    TextTable t(2);
    t.Set(0, QStringLiteral("fr"));
    t.Set(0, 1, QStringLiteral("en"));
    t.Set(0, 4, QStringLiteral("sp"));
    EXPECT_EQ(t.Get(0, 1), QStringLiteral("en"));
    EXPECT_EQ(t.Get(0, 4), QStringLiteral("sp"));
    EXPECT_EQ(t.Get(0, 2), QStringLiteral("fr"));
    EXPECT_EQ(t.Get(0, 5), QStringLiteral("fr"));
    EXPECT_EQ(t.Get(0, -1), QStringLiteral("fr"));
    EXPECT_EQ(t.Get(1, 0), QString());
    EXPECT_EQ(t.Get(2, 0), QString()); // past the table: empty, never out of bounds
}

TEST(NameValidatorTest, WholeTextIsJudged)
{
    QLineEdit edit;
    auto* v = new NameValidator(NameValidator::Rule::NameChars, 8, &edit);
    edit.setValidator(v);
    int refusals = 0;
    QObject::connect(v, &NameValidator::refused, [&] { ++refusals; });

    edit.insert(QStringLiteral("ab/c é_1"));
    EXPECT_EQ(edit.text(), QStringLiteral("abc_1"));
    EXPECT_EQ(refusals, 1);
    edit.insert(QStringLiteral("xyz"));
    EXPECT_EQ(edit.text(), QStringLiteral("abc_1xyz"));
    edit.insert(QStringLiteral("Q")); // ninth character: refused by the length, no hint
    EXPECT_EQ(edit.text(), QStringLiteral("abc_1xyz"));
    EXPECT_EQ(refusals, 1);

    SetTextKept(&edit, QStringLiteral("from-a-file-too-long"));
    EXPECT_EQ(edit.text(), QStringLiteral("from-a-file-too-long"));
    // The limit stops typing only: a text longer than it can still be shortened.
    SetTextKept(&edit, QStringLiteral("FromAFileTooLong_12"));
    EXPECT_TRUE(edit.hasAcceptableInput()); // else Enter would not confirm it
    edit.end(false);
    edit.insert(QStringLiteral("x"));
    EXPECT_EQ(edit.text(), QStringLiteral("FromAFileTooLong_12"));
    edit.backspace();
    EXPECT_EQ(edit.text(), QStringLiteral("FromAFileTooLong_1"));
    edit.setSelection(0, 5);
    edit.insert(QStringLiteral("A"));
    EXPECT_EQ(edit.text(), QStringLiteral("AFileTooLong_1"));
    EXPECT_EQ(refusals, 1);
}

TEST(NameValidatorTest, FileNameRuleRefusesTheNineCharacters)
{
    for (QChar c : QStringLiteral("/\\:*?\"<>|"))
        EXPECT_FALSE(NameValidator::IsAllowed(NameValidator::Rule::FileNameChars, c)) << c.toLatin1();
    for (QChar c : QStringLiteral("aZ09_ -.éç[]"))
        EXPECT_TRUE(NameValidator::IsAllowed(NameValidator::Rule::FileNameChars, c));
    EXPECT_EQ(NameValidator::Filtered(NameValidator::Rule::NameChars, QStringLiteral("Mé-dule 1_x")),
              QStringLiteral("Mdule1_x"));
}

TEST_F(PlatformTest, PicturesAreReadByContentAndMissingOnesSkipped)
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    const QString trm = dir.filePath(QStringLiteral("key.trm"));
    ASSERT_TRUE(img.save(trm, "BMP"));
    const QPixmap p = LoadPictureFile(trm);
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p.size(), QSize(4, 3));
    EXPECT_TRUE(LoadPictureFile(dir.filePath(QStringLiteral("absent.bmp"))).isNull());
    EXPECT_TRUE(LoadPictureFile(File(QStringLiteral("text.bmp"), QStringLiteral("not a picture"))).isNull());
    // The shipped pictures are beside the program.
    EXPECT_FALSE(LoadProgramPicture("Images\\Icons\\Ok.bmp").isNull());
}

TEST(PicturesTest, OnlyPlainFileNames)
{
    EXPECT_TRUE(IsPlainFileName(std::string("Rond_01.trm")));
    EXPECT_TRUE(IsPlainFileName(QStringLiteral("a..b.tcm")));
    for (const char* bad : {"", ".", "..", "../x.trm", "a/b.trm", "a\\b.trm", "/etc/passwd"})
        EXPECT_FALSE(IsPlainFileName(std::string(bad))) << bad;
}

namespace {
class Thrower : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            throw std::runtime_error("boom");
        if (e->type() == QEvent::User + 1)
            throw 42;
        return QObject::event(e);
    }
};
} // namespace

TEST_F(PlatformTest, ExceptionsNeverCrossAnEventHandler)
{
    EXPECT_FALSE(QtrApplication::Protect([]() -> bool { throw std::runtime_error("boom"); }));
    EXPECT_FALSE(QtrApplication::Protect([]() -> bool { throw 42; }));
    EXPECT_TRUE(QtrApplication::Protect([] { return true; }));
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[0].text, "boom");
    EXPECT_EQ(prompt.asked[0].caption, "Zevu QTR 2009");
    EXPECT_EQ(prompt.asked[1].text, "");
    prompt.asked.clear();

    // Through the event loop, when the test program runs on the program's application class.
    if (dynamic_cast<QtrApplication*>(QCoreApplication::instance()) == nullptr)
        GTEST_SKIP() << "the test program does not run on QtrApplication";
    Thrower t;
    QEvent e(QEvent::User);
    QApplication::sendEvent(&t, &e);
    QEvent other(static_cast<QEvent::Type>(QEvent::User + 1));
    QApplication::sendEvent(&t, &other);
    ASSERT_EQ(prompt.asked.size(), 2u);
    EXPECT_EQ(prompt.asked[0].text, "boom");
    EXPECT_EQ(prompt.asked[0].caption, "Zevu QTR 2009");
    EXPECT_EQ(prompt.asked[1].text, "");
}
