// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Child processes as the benchmark needs them: launched with a few environment
// variables set (the Qt platform), their standard output read through a pipe,
// and reaped with their own resource usage (peak resident memory).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace bench {

using Environment = std::vector<std::pair<QByteArray, QByteArray>>;

struct Child {
    pid_t Pid = -1;
    int Output = -1; // read end of the child's standard output
    int Input = -1;  // write end of its standard input, when launched to talk to
};

struct Finished {
    int Status = 0;      // as wait4 gives it
    long MaxRssKiB = 0;  // ru_maxrss of the child alone
};

// Starts Program with Arguments; the variables in Overrides replace or join
// this process's environment. Throws std::runtime_error when it cannot.
Child Launch(const QString& Program, const QStringList& Arguments, const Environment& Overrides);

// As Launch, and the child's standard input a pipe too, for a child that
// answers one line for each line it is sent.
Child LaunchTalking(const QString& Program, const QStringList& Arguments, const Environment& Overrides);

// Sends one line (the newline added) and waits for the child's one line of
// answer; throws std::runtime_error when the child has ended instead.
QByteArray Ask(Child& Running, const QByteArray& Line);

// Ends a talking child: closes its input, which it takes as the end, and
// reaps it.
Finished Hang(Child& Running);

// Everything the child writes to standard output until it closes it.
QByteArray ReadAll(Child& Running);

Finished Reap(Child& Running);

// VmHWM of a running process, KiB; 0 when it cannot be read.
long PeakResidentKiB(pid_t Pid);

// This program's own path, for launching itself as a worker.
QString OwnExecutable();

} // namespace bench
