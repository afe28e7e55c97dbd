// SPDX-License-Identifier: GPL-3.0-or-later
// picture-load-bench: what the planet picture costs the main window's
// start-up, decoded from planet.png or shown from the raw planet.rgb32. Each
// run is a fresh process (forked before anything is loaded), so the raw form's
// first touch of its resource pages is counted, as the program pays it; the
// picture is loaded, then drawn once as the first paint draws it. What the
// program has done before (reading its icon) is done first, untimed.
//   cmake --build build-rel --target picture-load-bench && build-rel/bench/picture-load-bench

#include "bench/clock.h"
#include "bench/stats.h"
#include "toolkit/raw_picture.h"

#include <QImage>
#include <QPainter>
#include <QResource>
#include <cstdio>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Runs = 61;

struct TCost {
    double LoadUs = 0;
    double DrawUs = 0;
};

QImage DecodedPicture() { return QImage(QStringLiteral(":/planet.png")); }

QImage RawPictureInPlace()
{
    const QResource resource(QStringLiteral(":/planet.rgb32"));
    return tk::RawPicture(QByteArrayView(resource.data(), resource.size()));
}

using TLoader = QImage (*)();

TCost Measure(TLoader Load)
{
    // The program has read its icon, a PNG, by then: the image readers and
    // the resource tree are ready.
    if (QImage(QStringLiteral(":/icons/earth-32.png")).isNull())
        throw std::runtime_error("the icon is not among the resources");
    // The backing store's format, its pages this process's own before timing.
    QImage window(440, 440, QImage::Format_ARGB32_Premultiplied);
    window.fill(Qt::black);
    const std::int64_t start = bench::MonotonicNs();
    const QImage picture = Load();
    const std::int64_t loaded = bench::MonotonicNs();
    QPainter painter(&window);
    painter.drawImage(0, 0, picture);
    painter.end();
    const std::int64_t drawn = bench::MonotonicNs();
    if (picture.isNull())
        throw std::runtime_error("the picture is not among the resources");
    return {double(loaded - start) / 1e3, double(drawn - loaded) / 1e3};
}

TCost MeasureInFreshProcess(TLoader Load)
{
    int ends[2];
    if (pipe(ends) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        close(ends[0]);
        const TCost cost = Measure(Load);
        const bool written = write(ends[1], &cost, sizeof cost) == ssize_t(sizeof cost);
        _exit(written ? 0 : 1);
    }
    close(ends[1]);
    TCost cost;
    const bool read = ::read(ends[0], &cost, sizeof cost) == ssize_t(sizeof cost);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("a measuring process failed");
    return cost;
}

void PrintRow(const char* Name, const std::vector<TCost>& Costs)
{
    std::vector<double> load, draw, both;
    for (const TCost& cost : Costs) {
        load.push_back(cost.LoadUs);
        draw.push_back(cost.DrawUs);
        both.push_back(cost.LoadUs + cost.DrawUs);
    }
    std::printf("%-28s | %8.0f | %10.0f | %14.0f | %8.0f\n", Name, bench::Median(load), bench::Median(draw),
                bench::Median(both), bench::Quantile(both, 0.1));
}

} // namespace

int main()
{
    try {
        std::vector<TCost> decoded, raw;
        for (int run = 0; run < Runs; ++run) { // alternating, so drift hits both alike
            decoded.push_back(MeasureInFreshProcess(DecodedPicture));
            raw.push_back(MeasureInFreshProcess(RawPictureInPlace));
        }
        std::printf("The planet picture, 440 x 440: %d fresh processes each, medians in us\n", Runs);
        std::printf("%-28s | %8s | %10s | %14s | %8s\n", "", "load", "first draw", "load and draw", "p10");
        PrintRow("planet.png, decoded", decoded);
        PrintRow("planet.rgb32, in place", raw);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "picture-load-bench: %s\n", error.what());
        return 1;
    }
}
