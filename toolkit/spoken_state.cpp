// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/spoken_state.h"

#include <QWidget>

namespace tk {

namespace {

// Collects spoken words from a window or its direct children, found by a run-time cast, and joins
// the main window's words with the active window's.
QString WordsOf(const QObject* Object)
{
    const auto* speaker = dynamic_cast<const TSpokenState*>(Object);
    return speaker ? speaker->SpokenState() : QString();
}

} // namespace

QString SpokenStateOf(const QWidget* Window)
{
    if (!Window)
        return QString();
    if (QString words = WordsOf(Window); !words.isEmpty())
        return words;
    // Children are asked in order, and one with empty words does not end the search.
    for (const QObject* child : Window->children())
        if (QString words = WordsOf(child); !words.isEmpty())
            return words;
    return QString();
}

QString SpokenStateIn(const QWidget* MainWindow, const QWidget* Active)
{
    QString words = SpokenStateOf(MainWindow);
    // The main window being active itself would otherwise be spoken twice.
    if (Active && Active != MainWindow)
        if (const QString more = SpokenStateOf(Active); !more.isEmpty())
            words += (words.isEmpty() ? QString() : QStringLiteral("; ")) + more;
    return words;
}

} // namespace tk
