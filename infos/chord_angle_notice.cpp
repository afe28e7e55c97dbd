// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/chord_angle_notice.h"

#include "infos/chord_tunnels.h"
#include "infos/chordpage.h"
#include "infos/graph_descriptions.h"
#include "toolkit/announcement.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/notice.h"
#include "toolkit/numbers.h"
#include "toolkit/spoken_motion.h"
#include "toolkit/updown.h"

// Turns the chord page's current tunnels into speech: a changed angle becomes one sentence of
// times and a new description of the graph, a refused one becomes a reminder of the allowed range.
QString ChordAngleNews(const TChordTunnels& Tunnels)
{
    // Transit times are in seconds: 2533.2 is spoken as 42.22 minutes.
    const auto minutes = [](double Seconds) { return tk::SpokenNumber(Seconds / 60, 2); };
    return QStringLiteral("%1°: прямой %2 и %3 мин, быстрейший %4 и %5 мин")
        .arg(tk::IntToStr(Tunnels.Degrees), minutes(Tunnels.StraightUniform.TransitTime()),
             minutes(Tunnels.StraightLayered.TransitTime()), minutes(Tunnels.FastestUniform.TransitTime()),
             minutes(Tunnels.FastestLayered.TransitTime()));
}

void NoticeChordAngle(const TChordPage& Page)
{
    if (!Page.Tunnels() || !Page.EAngle)
        return;
    tk::Notice(Page.EAngle, ChordAngleNews(*Page.Tunnels()));
    // Taken from the same tunnels as the notice, so the graph's description cannot lag behind the
    // spoken times.
    Page.ifunChord->setAccessibleDescription(ChordGraphDescription(*Page.Tunnels()));
}

void RefuseChordAngle(const TChordPage& Page)
{
    // The bounds are read from the control, so the message follows its limits.
    if (Page.UDAngle)
        tk::Announce(Page.UDAngle, QStringLiteral("Угол от %1 до %2°")
                                       .arg(tk::IntToStr(Page.UDAngle->Min()), tk::IntToStr(Page.UDAngle->Max())));
}
