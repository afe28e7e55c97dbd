// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/process.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves it to the program to declare this variable; MergedEnvironment reads it.
extern char** environ;

namespace bench {

namespace {

// Copies every inherited entry whose name is not overridden, then appends the overrides. Leaving
// the old entry in would give the child two of one name, and getenv commonly finds the first.
std::vector<QByteArray> MergedEnvironment(const Environment& Overrides)
{
    std::vector<QByteArray> merged;
    for (char** entry = environ; *entry; ++entry) {
        const QByteArray text(*entry);
        const QByteArray name = text.left(text.indexOf('='));
        bool replaced = false;
        for (const auto& [key, value] : Overrides)
            replaced = replaced || key == name;
        if (!replaced)
            merged.push_back(text);
    }
    for (const auto& [key, value] : Overrides)
        merged.push_back(key + '=' + value);
    return merged;
}

// The pointers lead into the buffers of Texts, which must stay alive and unchanged until the
// spawn. The closing null is how posix_spawn finds the end of the list.
std::vector<char*> Pointers(std::vector<QByteArray>& Texts)
{
    std::vector<char*> pointers;
    for (QByteArray& text : Texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

namespace {

// Does the work of Launch and LaunchTalking. Program must be a path, as posix_spawn does not
// search PATH.
Child Spawn(const QString& Program, const QStringList& Arguments, const Environment& Overrides, bool Talking)
{
    std::vector<QByteArray> argumentTexts{Program.toLocal8Bit()};
    for (const QString& argument : Arguments)
        argumentTexts.push_back(argument.toLocal8Bit());
    std::vector<QByteArray> environmentTexts = MergedEnvironment(Overrides);
    std::vector<char*> argv = Pointers(argumentTexts);
    std::vector<char*> envp = Pointers(environmentTexts);

    int pipeEnds[2];
    // Close-on-exec keeps these descriptors out of other children, where a stray write end would
    // hold back end-of-file. The dup2 copies made below do not carry the flag.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    int inputEnds[2] = {-1, -1};
    if (Talking && pipe2(inputEnds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    if (Talking)
        posix_spawn_file_actions_adddup2(&actions, inputEnds[0], STDIN_FILENO);
    Child child;
    const int error = posix_spawn(&child.Pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its copy of the write end, or ReadAll would never see end-of-file.
    close(pipeEnds[1]);
    if (Talking)
        close(inputEnds[0]);
    if (error != 0) {
        close(pipeEnds[0]);
        if (Talking)
            close(inputEnds[1]);
        throw std::runtime_error("cannot start " + argumentTexts[0].toStdString());
    }
    // The caller now owns both descriptors: ReadAll closes Output and Hang closes Input. Input is
    // -1 for a child that is not talking.
    child.Output = pipeEnds[0];
    child.Input = inputEnds[1];
    return child;
}

} // namespace

Child Launch(const QString& Program, const QStringList& Arguments, const Environment& Overrides)
{
    return Spawn(Program, Arguments, Overrides, false);
}

Child LaunchTalking(const QString& Program, const QStringList& Arguments, const Environment& Overrides)
{
    return Spawn(Program, Arguments, Overrides, true);
}

QByteArray Ask(Child& Running, const QByteArray& Line)
{
    const QByteArray sent = Line + '\n';
    // A pipe may take only part of the line, so the loop goes on from the bytes already sent.
    for (qsizetype done = 0; done < sent.size();) {
        const ssize_t count = write(Running.Input, sent.constData() + done, size_t(sent.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            throw std::runtime_error("a benchmark child stopped listening");
        done += count;
    }
    QByteArray answer;
    char c = 0;
    for (;;) {
        // Reads one byte at a time so that nothing after the newline is taken; Child has no buffer
        // to keep it for the next Ask.
        const ssize_t count = read(Running.Output, &c, 1);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            throw std::runtime_error("a benchmark child ended before it answered " + Line.toStdString());
        if (c == '\n')
            return answer;
        answer.append(c);
    }
}

// The order matters: closing the input lets the child finish, draining its output keeps it from
// blocking on a full pipe, and only then is it waited for.
Finished Hang(Child& Running)
{
    close(Running.Input);
    Running.Input = -1;
    ReadAll(Running);
    return Reap(Running);
}

// Blocks until end-of-file or a read error, returns what came, and closes Output, so it is called
// once per child.
QByteArray ReadAll(Child& Running)
{
    QByteArray text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(Running.Output, buffer, sizeof buffer);
        if (count > 0)
            text.append(buffer, count);
        else if (count == 0 || errno != EINTR)
            break;
    }
    close(Running.Output);
    Running.Output = -1;
    return text;
}

// wait4 gives this child's own usage, where getrusage would give the largest of all children
// waited for.
Finished Reap(Child& Running)
{
    Finished finished;
    rusage usage{};
    while (wait4(Running.Pid, &finished.Status, 0, &usage) < 0 && errno == EINTR) {
    }
    finished.MaxRssKiB = usage.ru_maxrss;
    Running.Pid = -1;
    return finished;
}

// Call it before Reap, while the process still has its /proc entry. "VmHWM:   51200 kB" yields
// 51200.
long PeakResidentKiB(pid_t Pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(Pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

QString OwnExecutable()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

} // namespace bench
