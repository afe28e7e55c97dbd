// SPDX-License-Identifier: GPL-3.0-or-later
// paste-bench: what a paste of any size costs. For each size, a text of
// digits and letters is pasted (Ctrl+V) into the start-height edit and
// committed with Enter, until the error box is up; then into the graph's
// explanation box. Prints the time to the box (goal <= 100 ms) and the
// process's resident memory: at rest before anything is copied, what the
// paste adds at its peak over the copied text itself (two bytes a
// character, which the copying program holds), and after the box is closed
// and the clipboard emptied (goal: back within 10 MB of rest).
// Offscreen unless QT_QPA_PLATFORM says otherwise.

#include "app/program.h"
#include "app/startup.h"
#include "bench/clock.h"
#include "earth/form1.h"
#include "infos/form2.h"
#include "toolkit/edit.h"
#include "toolkit/richedit.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <malloc.h>

namespace {

// A /proc/self/status field in megabytes.
double StatusMegabytes(const char* Field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(Field))
            return line.mid(qstrlen(Field)).trimmed().split(' ').value(0).toDouble() / 1024;
    return -1;
}

// Starts the peak anew (the kernel's "clear_refs" value 5).
void ResetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void Key(QWidget* Target, int KeyCode, Qt::KeyboardModifiers Modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, KeyCode, Modifiers);
    QApplication::sendEvent(Target, &press);
    QKeyEvent release(QEvent::KeyRelease, KeyCode, Modifiers);
    QApplication::sendEvent(Target, &release);
}

QString TextOf(qsizetype Size)
{
    const QString cycle = QStringLiteral("0123456789abcdefghij");
    return cycle.repeated(Size / cycle.size() + 1).left(Size);
}

struct TCost {
    double Milliseconds, Rest, Added, After;
};

template <typename TPaste>
TCost Measure(qsizetype Size, TPaste Paste)
{
    // The copied text is there before anything is measured: what is
    // measured is what the paste costs on top of it.
    malloc_trim(0);
    const double rest = StatusMegabytes("VmRSS:");
    QApplication::clipboard()->setText(TextOf(Size));
    malloc_trim(0);
    const double before = StatusMegabytes("VmRSS:");
    ResetPeak();
    const std::int64_t start = bench::MonotonicNs();
    const std::int64_t end = Paste();
    const double peak = StatusMegabytes("VmHWM:");
    QApplication::clipboard()->clear();
    malloc_trim(0);
    return {double(end - start) / 1e6, rest, peak - before, StatusMegabytes("VmRSS:")};
}

// Ctrl+V and Enter in the edit; the time until the error box is up.
std::int64_t PasteAndCommit(tk::TEdit& Edit)
{
    Edit.setFocus();
    Edit.selectAll();
    Key(&Edit, Qt::Key_V, Qt::ControlModifier);
    std::int64_t shown = 0;
    QTimer watcher;
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = bench::MonotonicNs();
            watcher.stop();
            box->done(0);
        }
    });
    watcher.start();
    Key(&Edit, Qt::Key_Return);
    Key(&Edit, Qt::Key_Escape);
    return shown;
}

// Ctrl+V in the explanation box, then its text as before.
std::int64_t PasteIntoBox(tk::TRichEdit& Box)
{
    const QStringList lines = Box.Lines();
    Box.setFocus();
    Key(&Box, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendPostedEvents();
    const std::int64_t end = bench::MonotonicNs();
    Box.SetLines(lines);
    return end;
}

void Row(const char* Where, qsizetype Size, const TCost& Cost)
{
    std::printf("%-26s %10lld  %8.2f ms  %-7s  %6.1f  %6.1f  %6.1f MB  %s\n", Where, qlonglong(Size),
                Cost.Milliseconds, Cost.Milliseconds <= 100 ? "met" : "NOT MET", Cost.Rest, Cost.Added,
                Cost.After, Cost.After - Cost.Rest <= 10 ? "met" : "NOT MET");
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetUpApplication();
    TProgram program;
    program.Show();
    QCoreApplication::processEvents();
    program.BuildInfoWindow();
    TForm1& form = program.Main();
    std::printf("%-26s %10s  %11s  %-7s  %6s  %6s  %6s     %s\n", "paste into", "characters", "time", "goal",
                "rest", "added", "after", "goal");
    const qsizetype megabyte = 1 << 20;
    const qsizetype sizes[] = {32767, megabyte, 4 * megabyte, 16 * megabyte, 40 * megabyte};
    for (qsizetype size : sizes)
        Row("start height, then Enter", size, Measure(size, [&] { return PasteAndCommit(*form.EHeight); }));
    for (qsizetype size : sizes)
        Row("the graph's explanation", size, Measure(size, [&] { return PasteIntoBox(*Form2->RichEdit5); }));
    return 0;
}
