// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/accessible_pace.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <array>
#include <limits>
#include <utility>

namespace tk::pace {

namespace {

// The kinds of news a control sends as it follows the ticks.
enum TKind { ValueNews, TextNews, DescriptionNews };

constexpr qint64 Second = 1000;
constexpr qint64 Never = std::numeric_limits<qint64>::min() / 2;

// One control's news of one kind.
struct TChannel {
    QPointer<QObject> Object;
    TKind Kind = ValueNews;
    qint64 LastChange = 0;
    bool Held = false;
    // The text as the last news sent told it: the next news tells the
    // change from there, whatever the held changes in between were.
    QString SentText;
    // When the last MostNewsPerSecond pieces of news went out, the oldest at
    // NextSent, which the next one takes.
    std::array<qint64, MostNewsPerSecond> SentAt = MakeSentAt();
    std::size_t NextSent = 0;

    static std::array<qint64, MostNewsPerSecond> MakeSentAt()
    {
        std::array<qint64, MostNewsPerSecond> never{};
        never.fill(Never);
        return never;
    }
    bool MaySend(qint64 Now) const { return Now - SentAt[NextSent] >= Second; }
    void CountSent(qint64 Now)
    {
        SentAt[NextSent] = Now;
        NextSent = (NextSent + 1) % SentAt.size();
    }
    qint64 LastSent() const { return SentAt[(NextSent + SentAt.size() - 1) % SentAt.size()]; }
};

using TKey = std::pair<const QObject*, int>;

struct TPace {
    // Where news goes on: the update handler installed before ours, or,
    // with none, the platform's bridge; a test's listener instead.
    QAccessible::UpdateHandler Before = nullptr;
    TOutput Output = nullptr;
    QHash<TKey, TChannel> Channels;
    QList<TKey> Queue; // held news, the longest waiting first
    QTimer Sender;
    QList<QPointer<QObject>> Renamed;
    QTimer RenameSender;
    // A command's sending of all held news, at most once a turn.
    QTimer HeldSender;
    qint64 HeldSentAt = -SendIntervalMs;
    QElapsedTimer Clock;
};

// Made with the first event, once the application exists, and kept to the
// end: Qt may send news while it shuts down.
TPace& Pace()
{
    static TPace* pace = new TPace;
    return *pace;
}

void Forward(QAccessibleEvent* Event)
{
    if (Pace().Output) {
        Pace().Output(Event);
        return;
    }
    QAccessible::UpdateHandler self = QAccessible::installUpdateHandler(Pace().Before);
    QAccessible::updateAccessibility(Event);
    QAccessible::installUpdateHandler(self);
}

int KindOf(QAccessible::Event Type)
{
    switch (Type) {
    case QAccessible::ValueChanged:
        return ValueNews;
    case QAccessible::TextUpdated:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
        return TextNews;
    case QAccessible::DescriptionChanged:
        return DescriptionNews;
    default:
        return -1;
    }
}

QString CurrentText(QObject* Object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Object);
    QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QString();
}

bool MaySend(const TKey& Key, qint64 Now)
{
    const auto found = Pace().Channels.constFind(Key);
    return found == Pace().Channels.cend() || found->MaySend(Now);
}

// By value: the key may be the queue's own, which this removes. News over
// the bound stays held, in its place in the queue.
void Send(const TKey Key)
{
    TPace& pace = Pace();
    const qint64 sentAt = pace.Clock.elapsed();
    if (!MaySend(Key, sentAt))
        return;
    pace.Queue.removeAll(Key);
    auto found = pace.Channels.find(Key);
    if (found == pace.Channels.end())
        return;
    found->Held = false;
    QObject* object = found->Object;
    if (!object) {
        pace.Channels.erase(found);
        return;
    }
    if (found->Kind == TextNews) {
        const QString now = CurrentText(object);
        if (now == found->SentText)
            return;
        QAccessibleTextUpdateEvent event(object, 0, found->SentText, now);
        found->SentText = now;
        found->CountSent(sentAt);
        Forward(&event);
    } else if (found->Kind == ValueNews) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
        QAccessibleValueInterface* value = accessible ? accessible->valueInterface() : nullptr;
        QAccessibleValueChangeEvent event(object, value ? value->currentValue() : QVariant());
        found->CountSent(sentAt);
        Forward(&event);
    } else {
        QAccessibleEvent event(object, QAccessible::DescriptionChanged);
        found->CountSent(sentAt);
        Forward(&event);
    }
}

bool AtRest(const TChannel& Channel, qint64 Now)
{
    return Now - Channel.LastChange >= RestMs;
}

// Each turn: the controls come to rest tell where they stopped, then the
// one that waited longest tells what it shows now (of those within the
// bound).
void SendTurn()
{
    TPace& pace = Pace();
    const qint64 now = pace.Clock.elapsed();
    for (const TKey& key : QList<TKey>(pace.Queue))
        if (AtRest(pace.Channels.value(key), now))
            Send(key);
    for (const TKey& key : QList<TKey>(pace.Queue))
        if (MaySend(key, now)) {
            Send(key);
            break;
        }
    if (pace.Queue.isEmpty()) {
        pace.Sender.stop();
        // A channel keeps its sendings for a second, so that the bound
        // holds across a rest.
        pace.Channels.removeIf([now](const auto& Item) {
            return AtRest(Item.value(), now) && now - Item.value().LastSent() >= Second;
        });
    }
}

void SendRenames()
{
    const QList<QPointer<QObject>> renamed = std::exchange(Pace().Renamed, {});
    for (QObject* object : renamed) {
        if (object) {
            QAccessibleEvent event(object, QAccessible::NameChanged);
            Forward(&event);
        }
    }
}

void SendAllHeld()
{
    TPace& pace = Pace();
    pace.HeldSentAt = pace.Clock.elapsed();
    for (const TKey& key : QList<TKey>(pace.Queue))
        Send(key);
}

void RenameLater(QObject* Object)
{
    TPace& pace = Pace();
    if (!pace.Renamed.contains(Object))
        pace.Renamed.append(Object);
    pace.RenameSender.start(0);
}

bool HasFocus(QObject* Object)
{
    auto* widget = qobject_cast<QWidget*>(Object);
    return widget && widget->hasFocus();
}

} // namespace

void Take(QAccessibleEvent* Event)
{
    TPace& pace = Pace();
    QObject* object = Event->object();
    if (!pace.Output && !QAccessible::isActive())
        return; // nobody listens
    if (!object) {
        Forward(Event);
        return;
    }
    if (Event->type() == QAccessible::NameChanged) {
        RenameLater(object);
        return;
    }
    const int kind = KindOf(Event->type());
    const TKey key{object, kind};
    if (kind < 0 || HasFocus(object)) {
        pace.Queue.removeAll(key);
        pace.Channels.remove(key);
        Forward(Event);
        return;
    }
    const qint64 now = pace.Clock.elapsed();
    auto found = pace.Channels.find(key);
    if (found == pace.Channels.end() || !found->Object || (!found->Held && AtRest(*found, now))) {
        // At rest a channel has sent once at most in the last RestMs, so
        // this is within the bound; its count goes on.
        TChannel& channel = pace.Channels[key];
        channel.Object = object;
        channel.Kind = TKind(kind);
        channel.LastChange = now;
        channel.Held = false;
        channel.SentText.clear();
        channel.CountSent(now);
        Forward(Event);
        if (kind == TextNews)
            channel.SentText = CurrentText(object);
        return;
    }
    found->LastChange = now;
    if (!found->Held) {
        found->Held = true;
        pace.Queue.append(key);
    }
    if (!pace.Sender.isActive())
        pace.Sender.start(SendIntervalMs);
}

void Install()
{
    TPace& pace = Pace();
    pace.Clock.start();
    QObject::connect(&pace.Sender, &QTimer::timeout, SendTurn);
    pace.RenameSender.setSingleShot(true);
    QObject::connect(&pace.RenameSender, &QTimer::timeout, SendRenames);
    pace.HeldSender.setSingleShot(true);
    QObject::connect(&pace.HeldSender, &QTimer::timeout, SendAllHeld);
    pace.Before = QAccessible::installUpdateHandler(Take);
}

void SetOutput(TOutput Output)
{
    Pace().Output = Output;
}

void SendHeld()
{
    // Commands in quick succession (a key held down) would each send all
    // held news again: the sending waits for the rest of the turn and
    // then carries what is shown after the last of them.
    TPace& pace = Pace();
    const qint64 wait = pace.HeldSentAt + SendIntervalMs - pace.Clock.elapsed();
    if (wait > 0) {
        if (!pace.HeldSender.isActive())
            pace.HeldSender.start(int(wait));
        return;
    }
    pace.HeldSender.stop();
    SendAllHeld();
}

} // namespace tk::pace
