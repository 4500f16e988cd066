// The simulator program a newcomer starts by hand (qtrsim-run): which modules it reports
// present to the diagnostic.
#include "Hwi_comrs232.h"
#include "LinkTimeouts.h"
#include "SerialPort.h"
#include "ShortTimeouts.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Runs qtrsim-run with `arguments` on one port until the object goes.
class Programme {
public:
    explicit Programme(const QStringList& arguments)
    {
        process_.start(QStringLiteral(QTR_BINARY_DIR "/qtrsim-run"), QStringList{QStringLiteral("1")} + arguments);
        const QDeadlineTimer limite(20000);
        while (ports_.isEmpty() && !limite.hasExpired() && process_.state() != QProcess::NotRunning) {
            if (!process_.canReadLine() && !process_.waitForReadyRead(200))
                continue;
            const QString ligne = QString::fromLocal8Bit(process_.readLine()).trimmed();
            if (ligne.startsWith(QStringLiteral("QTRSETUP_PORTS=")))
                ports_ = ligne.mid(15);
        }
    }
    ~Programme()
    {
        process_.terminate();
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(5000);
    }
    QString Port() const { return ports_; }

private:
    QProcess process_;
    QString ports_;
};

} // namespace

TEST(SimulatorProgram, EveryModuleAnswersTheDiagnosticUnlessThePresenceIsGiven)
{
    ScopedLinkTimeouts rapides(ShortTimeouts());
    const struct {
        QStringList arguments;
        std::string presence;
    } cas[] = {
        // Any configuration tried against it finds its modules there.
        {{}, "OOOOOOOOO"},
        {{QStringLiteral("--refuse-manual")}, "OOOOOOOOO"},
        // The slots given are the slots that answer.
        {{QStringLiteral("--presence"), QStringLiteral("ONNNNONNN")}, "ONNNNONNN"},
        {{QStringLiteral("--presence"), QStringLiteral("NNNNNNNNO")}, "NNNNNNNNO"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        Programme programme(c.arguments);
        ASSERT_FALSE(programme.Port().isEmpty());
        SerialPort port;
        ASSERT_TRUE(port.Open(programme.Port(), PortSettings::Application())) << port.LastError().toStdString();
        EXPECT_EQ(EnvoieCommande(port, "I", "IO" + c.presence, 500, true), 1);
        port.Close();
    }
}
