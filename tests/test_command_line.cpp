// SPDX-License-Identifier: GPL-3.0-or-later
// The program takes no command line: Qt's own options, given to the real
// program, neither read a file nor change how it runs.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// True once some process has the FIFO open for reading: opening its
// writing end without blocking fails with ENXIO while nobody reads.
bool SomebodyReads(const QByteArray& fifo)
{
    const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

    QProcess program;

    void Start(const QStringList& arguments)
    {
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(EARTH_TUNNEL_BINARY), arguments);
        QVERIFY(program.waitForStarted());
    }

private slots:
    void cleanup()
    {
        program.kill();
        program.waitForFinished();
    }

    void aStyleSheetOptionReadsNoFile()
    {
        QTemporaryDir dir;
        const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("style.qss")));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        Start({QStringLiteral("-stylesheet"), QString::fromLocal8Bit(fifo)});
        // Qt would open the style sheet while it starts up.
        QTest::qWait(2000);
        QVERIFY2(!SomebodyReads(fifo), "the program opened the file named on its command line");
        QCOMPARE(program.state(), QProcess::Running);
    }

    void aPlatformOptionIsNotTaken()
    {
        Start({QStringLiteral("-platform"), QStringLiteral("no-such-platform"), QStringLiteral("-reverse")});
        QVERIFY2(!program.waitForFinished(2000), "the program ended on its start-up");
        QCOMPARE(program.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
