/*
 * Paints thirteen grounds, two variants for each of six maps and a plain one, and reports them to
 * the sink. All jobs are listed before the first thread starts, because the threads hold
 * references into the vector and growing it would move the jobs. Each thread writes only to its
 * own job and its own picture file; entries and failures reach the sink after all have joined.
 */
#include "world/Grounds.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "world/GroundPainter.h"

namespace World {
namespace {

// Each name serves as the folder to read, the style's key and part of the picture's address.
const char* const kMaps[] = {"meadow", "forest", "canyon", "badlands", "glacier", "volcano"};
constexpr int kVariants = 2;

// One ground picture, made on its own thread: the grounds are the big pictures, so they are drawn side by side.
struct GroundJob {
  std::string address, map;
  int variant = 0;  // 0: the plain ground
  std::uint32_t seed = 0;
  nlohmann::json fields;
  // Stays empty on success; GenerateGrounds decides by it between an entry and a failure.
  std::string error;

  void Run(const GenContext& context) {
    // An exception that left a thread would end the whole program, so it is kept as text for the
    // calling thread to report.
    try {
      const GroundLayout layout = variant ? ReadGroundLayout(context.contentDir, map, variant) : PlainGroundLayout();
      const GroundStyle& style = StyleFor(map);
      const GroundFields shapes(layout, style);
      // 80 units at 20 pixels each give 1600.
      Paint::Canvas canvas(static_cast<int>(std::lround((layout.X1() - layout.x0) * kGroundPixelsPerUnit)),
                           static_cast<int>(std::lround((layout.Z1() - layout.z0) * kGroundPixelsPerUnit)));
      PaintGround(canvas, layout, shapes, style, seed);
      const std::filesystem::path path = context.sink.Root() / address;
      std::filesystem::create_directories(path.parent_path());
      const cairo_status_t status = cairo_surface_write_to_png(canvas.surface, path.string().c_str());
      if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
      fields["world"] = {layout.x0, layout.z0, layout.X1(), layout.Z1()};
      fields["pixelsPerUnit"] = kGroundPixelsPerUnit;
      if (variant) fields["map"] = map, fields["variant"] = variant;
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
};

}  // namespace

void GenerateGrounds(const GenContext& context) {
  std::vector<GroundJob> jobs;
  for (const char* map : kMaps)
    for (int variant = 1; variant <= kVariants; ++variant)
      jobs.push_back({std::string("art/grounds/") + map + "-" + std::to_string(variant) + ".png",
                      map,
                      variant,
                      static_cast<std::uint32_t>(jobs.size() + 1) * 7919u,
                      {},
                      {}});
  jobs.push_back({"art/grounds/plain.png", "meadow", 0, 4242u, {}, {}});
  std::vector<std::thread> threads;
  for (GroundJob& job : jobs) threads.emplace_back([&job, &context] { job.Run(context); });
  for (std::thread& t : threads) t.join();
  // Reported in list order, whichever thread finished first, so the sequence of entries is the
  // same on each run.
  for (GroundJob& job : jobs) {
    if (job.error.empty())
      context.sink.AddEntry(job.address, "sprite", std::move(job.fields));
    else
      context.sink.Fail(job.address, job.error);
  }
}

}  // namespace World
