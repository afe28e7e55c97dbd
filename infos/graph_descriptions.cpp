// SPDX-License-Identifier: GPL-3.0-or-later
#include "infos/graph_descriptions.h"

#include "infos/chord_angle_notice.h"
#include "infos/chordpage.h"
#include "infos/density.h"
#include "infos/fallpage.h"
#include "infos/form2.h"
#include "physics/gravity_field.h"
#include "physics/uniform_fall.h"
#include "toolkit/image.h"
#include "toolkit/spoken_motion.h"

namespace {

// The greatest pull inside the layered Earth, m/s², and where, m from the
// centre: looked for once, a kilometre apart.
struct TGreatestPull {
    // Zero, so the first positive pull sampled replaces it.
    double G = 0;
    double R = 0;
};

const TGreatestPull& GreatestLayeredPull()
{
    // The search runs on the first call only; later calls return a reference to the same stored
    // result.
    static const TGreatestPull greatest = [] {
        TGreatestPull found;
        const phys::TGravityField& field = phys::EarthGravity();
        // Starts one step out from the centre and samples whole kilometres, so R / 1000 is a whole
        // number. The strict comparison keeps the innermost of equal pulls.
        for (double r = 1000; r <= field.Radius(); r += 1000)
            if (const double g = field.Acceleration(r); g > found.G)
                found = {g, r};
        return found;
    }();
    return greatest;
}

// Does nothing for a null Graph or an unchanged text, so DescribeGraphs can be called repeatedly
// without setting the same description again.
void Describe(QWidget* Graph, const QString& Description)
{
    if (Graph && Graph->accessibleDescription() != Description)
        Graph->setAccessibleDescription(Description);
}

} // namespace

QString DensityGraphDescription()
{
    return QStringLiteral("ρ(r): %1 кг/м³ в центре, %2 кг/м³ у поверхности, скачками вверх на границах слоёв")
        .arg(tk::SpokenNumber(EarthDensity(0)), tk::SpokenNumber(EarthDensity(EarthRadius)));
}

QString CrustGraphDescription()
{
    // CrustBottom is a depth in metres: taken from EarthRadius it gives the distance from the
    // centre that EarthDensity expects, and divided by 1000 the kilometres spoken.
    return QStringLiteral("Кора: от %1 кг/м³ у поверхности до %2 кг/м³ на глубине %3 км")
        .arg(tk::SpokenNumber(EarthDensity(EarthRadius)), tk::SpokenNumber(EarthDensity(EarthRadius - CrustBottom)),
             tk::SpokenNumber(CrustBottom / 1000));
}

QString MotionGraphDescription(const TFallPair& Falls)
{
    return QStringLiteral("y(t): однородная %1 мин период, слоистая %2 мин")
        .arg(tk::SpokenNumber(Falls.Uniform.Period() / 60, 2), tk::SpokenNumber(Falls.Layered.Period() / 60, 2));
}

QString GravityGraphDescription()
{
    const phys::TGravityField& field = phys::EarthGravity();
    // In the uniform planet the pull grows in proportion to r, g = omega² · r, with the same omega
    // for every start height, so a fall from 1 m serves as well as any.
    const double omega = phys::TUniformFall(1).Omega();
    const TGreatestPull& greatest = GreatestLayeredPull();
    return QStringLiteral("g(r): однородная от 0 в центре до %1 м/с² у поверхности, слоистая наибольшая %2 м/с² "
                          "в %3 км от центра, %4 м/с² у поверхности")
        .arg(tk::SpokenNumber(omega * omega * field.Radius(), 2), tk::SpokenNumber(greatest.G, 2),
             tk::SpokenNumber(greatest.R / 1000), tk::SpokenNumber(field.Acceleration(field.Radius()), 2));
}

QString ChordGraphDescription(const TChordTunnels& Tunnels)
{
    // The text from ChordAngleNews completes the phrase begun here, so its wording has to read on
    // from "при".
    return QStringLiteral("Время из конца в конец от угла, однородная и слоистая; при ") + ChordAngleNews(Tunnels);
}

void DescribeGraphs(TForm2& Window)
{
    Describe(Window.ifun, DensityGraphDescription());
    Describe(Window.ifun2, CrustGraphDescription());
    // The page object exists before its contents do, so both it and its falls are checked before
    // either is used.
    if (const TFallPage* fall = Window.FallPage; fall && fall->Falls()) {
        Describe(fall->ifunMotion, MotionGraphDescription(*fall->Falls()));
        Describe(fall->ifunGravity, GravityGraphDescription());
    }
    if (const TChordPage* chord = Window.ChordPage; chord && chord->Tunnels())
        Describe(chord->ifunChord, ChordGraphDescription(*chord->Tunnels()));
}
