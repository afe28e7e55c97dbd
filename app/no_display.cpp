// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/no_display.h"

#include "app/wayland_display.h"
#include "app/x_display.h"

#include <QLocale>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A variable's value as the line shows it: on the one line, and not
// without end.
constexpr qsizetype LongestValue = 200;

// Gives the value in quotes. One of 250 characters comes out as its first 200 with an ellipsis;
// one of exactly 200 comes out whole.
QString Shown(const QString& Value)
{
    QString shown = Value.left(LongestValue);
    // A newline counts as a control character, so a value holding one cannot break the report into
    // two lines.
    for (QChar& c : shown)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    // Asks the uncut Value, since shown is never longer than the limit by now.
    if (Value.size() > LongestValue)
        shown += QChar(0x2026);
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

bool Russian()
{
    return QLocale::system().language() == QLocale::Russian;
}

// Set when Qt has said it found no Wayland plugin.
bool WaylandPluginMissing = false;
// QT_QPA_PLATFORM is the user's, not the start-up's choice.
bool PlatformChosen = false;

// Collects the places looked at in tried, joins them with semicolons and ends with one piece of
// advice. The variables are read and both displays asked anew on each call.
QString NoDisplayLine(TNoDisplay Why)
{
    const bool ru = Russian();
    QStringList tried;
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Without PlatformChosen, the value ChoosePlatform itself puts into QT_QPA_PLATFORM would be
    // reported as the user's.
    const bool chosen = Why == TNoDisplay::PlatformFailed && PlatformChosen && !platform.isEmpty();
    if (chosen)
        tried << QStringLiteral("QT_QPA_PLATFORM=") + Shown(platform)
                + (ru ? QStringLiteral(" (Qt не смог её запустить)") : QStringLiteral(" (Qt could not start it)"));

    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        tried << (ru ? QStringLiteral("DISPLAY не задана") : QStringLiteral("DISPLAY is not set"));
    else if (XDisplayAnswers())
        tried << QStringLiteral("DISPLAY=") + Shown(display)
                + (ru ? QStringLiteral(" (X-сервер отвечает)") : QStringLiteral(" (an X server answers)"));
    else
        tried << QStringLiteral("DISPLAY=") + Shown(display)
                + (ru ? QStringLiteral(" (X-сервер не отвечает)") : QStringLiteral(" (no X server answers)"));

    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString where = wayland.isEmpty()
        ? (ru ? QStringLiteral("WAYLAND_DISPLAY не задана, wayland-0") : QStringLiteral("WAYLAND_DISPLAY is not set, wayland-0"))
        : QStringLiteral("WAYLAND_DISPLAY=") + Shown(wayland);
    // A name that starts with a slash is a whole socket path, so the runtime directory plays no
    // part in it. An unset variable falls to wayland-0, which is looked up in that directory.
    if (!wayland.startsWith(QLatin1Char('/'))) {
        if (runtime.isEmpty())
            where += ru ? QStringLiteral(", XDG_RUNTIME_DIR не задана") : QStringLiteral(", XDG_RUNTIME_DIR is not set");
        else
            where += (ru ? QStringLiteral(" в XDG_RUNTIME_DIR=") : QStringLiteral(" in XDG_RUNTIME_DIR=")) + Shown(runtime);
    }
    // Asked once and kept, so that the place named and the advice below rest on the same answer.
    const bool compositor = WaylandDisplayAnswers();
    if (!compositor)
        where += ru ? QStringLiteral(" (композитор Wayland не отвечает)") : QStringLiteral(" (no Wayland compositor answers)");
    else if (WaylandPluginMissing)
        where += ru ? QStringLiteral(" (композитор Wayland отвечает, но модуля Wayland для Qt нет)")
                    : QStringLiteral(" (a Wayland compositor answers, but Qt's Wayland platform plugin is missing)");
    else
        where += ru ? QStringLiteral(" (композитор Wayland отвечает)") : QStringLiteral(" (a Wayland compositor answers)");
    tried << where;

    // The first case that fits wins. With QT_QPA_PLATFORM=wayland chosen by the user, a compositor
    // answering and the plugin missing, the advice is to install the plugin, not to unset the
    // variable.
    QString advice;
    if (Why == TNoDisplay::NothingAnswers)
        advice = ru ? QStringLiteral("Запустите программу в графическом сеансе или укажите в DISPLAY или WAYLAND_DISPLAY работающий дисплей.")
                    : QStringLiteral("Start the program in a desktop session, or set DISPLAY or WAYLAND_DISPLAY to a display that is running.");
    else if (compositor && WaylandPluginMissing)
        advice = ru ? QStringLiteral("Установите модуль Wayland для Qt (пакет qt6-wayland) или запустите программу с X-сервером (DISPLAY).")
                    : QStringLiteral("Install Qt's Wayland platform plugin (the qt6-wayland package), or start the program with an X server (DISPLAY).");
    else if (chosen)
        advice = ru ? QStringLiteral("Уберите QT_QPA_PLATFORM, чтобы программа выбрала сама, или выберите платформу, которая есть.")
                    : QStringLiteral("Unset QT_QPA_PLATFORM to let the program choose, or choose a platform that is there.");
    else
        advice = ru ? QStringLiteral("Проверьте, что модули платформ Qt (пакеты libqt6gui6 и qt6-wayland) установлены.")
                    : QStringLiteral("Check that Qt's platform plugins (the libqt6gui6 and qt6-wayland packages) are installed.");

    return (ru ? QStringLiteral("earth-tunnel: негде открыть окна: ") : QStringLiteral("earth-tunnel: nowhere to open the windows: "))
        + tried.join(QStringLiteral("; ")) + QStringLiteral(". ") + advice;
}

// Qt's messages while the platform starts; only the first few are kept.
struct THeldMessage {
    QtMsgType Type;
    // Copies, because the pointers in Qt's message context need not outlive the handler's call.
    QByteArray File, Function, Category;
    int Line;
    QString Text;
};
constexpr std::size_t MostHeld = 64;
std::vector<THeldMessage> Held;
// The handler that was in place before the watch, put back by PlatformStarted.
QtMessageHandler QtsHandler = nullptr;
bool Watching = false;

void HoldWhileStarting(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    // Messages held so far are dropped here unprinted; the one line stands in their place.
    if (Type == QtFatalMsg) {
        ReportNoDisplay(TNoDisplay::PlatformFailed);
        // Inside Qt's constructor nothing is left to tidy up.
        std::_Exit(1);
    }
    // Looked for before the limit below, so the plugin's absence is noticed even when 64 messages
    // are already held. It must arrive before the fatal message to show in the report.
    if (Text.contains(QLatin1String("Could not find the Qt platform plugin \"wayland\"")))
        WaylandPluginMissing = true;
    if (Held.size() < MostHeld)
        Held.push_back({Type, Context.file, Context.function, Context.category, Context.line, Text});
}

} // namespace

void ReportNoDisplay(TNoDisplay Why)
{
    const QByteArray line = NoDisplayLine(Why).toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
    // HoldWhileStarting leaves through std::_Exit straight after this, which need not flush the
    // stream.
    std::fflush(stderr);
}

void WatchPlatformStart(bool ChosenByUser)
{
    PlatformChosen = ChosenByUser;
    Held.clear();
    // Each watch has to end with PlatformStarted before another begins, or the handler saved here
    // would be HoldWhileStarting itself.
    QtsHandler = qInstallMessageHandler(HoldWhileStarting);
    Watching = true;
}

void PlatformStarted()
{
    // A program that has not watched keeps its own handler (a test's).
    if (!Watching)
        return;
    Watching = false;
    // Must come before the loop: otherwise each message let out would return to HoldWhileStarting
    // and be added to Held while it is being walked.
    qInstallMessageHandler(QtsHandler);
    for (const THeldMessage& message : Held) {
        // A null pointer was stored as an empty array and becomes null again here. The context
        // only borrows the message's bytes, which stay in Held until the loop is over.
        const QMessageLogContext context(message.File.isEmpty() ? nullptr : message.File.constData(), message.Line,
                                         message.Function.isEmpty() ? nullptr : message.Function.constData(),
                                         message.Category.isEmpty() ? nullptr : message.Category.constData());
        qt_message_output(message.Type, context, message.Text);
    }
    Held.clear();
    Held.shrink_to_fit();
}
