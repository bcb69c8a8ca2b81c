// The engine's frame cost: a scene of 1,000 nodes and 300 idle components (a canvas at the root,
// so layout and drawing walk the whole tree). Targets: a frame at most 50 us, finding every object
// of an interface at most 20 us, and no heap allocation in a steady frame (counted by replacing
// the global operator new in this program).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/UiEngine.h"

namespace {
std::atomic<long> allocations{0};
}

// g++ sees malloc/free inside replaced operators as a mismatch; they are the pair here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace twinless {
namespace {

class IProbe {
  public:
    virtual ~IProbe() = default;
    virtual int Value() const = 0;
};

// Does nothing every frame, as most of a real scene's components do most of the time.
class Idle : public Component {
  protected:
    void Update() override {}
};

class Probe : public Idle, public IProbe {
  public:
    int Value() const override { return 1; }
};

// 1,000 nodes: a canvas, 9 panels, 10 rows each, 10 cells per row (1 + 9 + 90 + 900).
// 300 components: every third cell gets one; one in three of those is a Probe (100 in all).
void BuildScene(Node& root) {
    Node& canvas = root.AddChild("Canvas");
    canvas.AddComponent<Canvas>();
    int cell = 0;
    for (int p = 0; p < 9; ++p) {
        Node& panel = canvas.AddChild("Panel");
        for (int r = 0; r < 10; ++r) {
            Node& row = panel.AddChild("Row");
            for (int c = 0; c < 10; ++c, ++cell) {
                Node& node = row.AddChild("Cell");
                if (cell % 3 != 0) continue;
                if ((cell / 3) % 3 == 0) {
                    node.AddComponent<Probe>();
                } else {
                    node.AddComponent<Idle>();
                }
            }
        }
    }
    // Pad to exactly 1,000 nodes and 300 components.
    for (int i = 0; i < 1000 - 1 - 9 - 90 - 900; ++i) canvas.AddChild("Pad");
}

struct Fixture {
    UiEngine engine;
    Fixture() {
        engine.Scenes().Register("Bench", BuildScene);
        engine.LoadSceneNow("Bench");
        for (int i = 0; i < 10; ++i) engine.Frame(1.0f / 60);
    }
};

void BM_SteadyFrame(benchmark::State& state) {
    Fixture fixture;
    for (auto _ : state) fixture.engine.Frame(1.0f / 60);
}
BENCHMARK(BM_SteadyFrame);

// An animated frame: one node moves every frame, so the layout pass runs too.
void BM_FrameWithLayout(benchmark::State& state) {
    Fixture fixture;
    Node& moving = fixture.engine.SceneRoot().Child(0).Child(0);
    float x = 0;
    for (auto _ : state) {
        moving.SetLocalPosition({x += 1, 0});
        fixture.engine.Frame(1.0f / 60);
    }
}
BENCHMARK(BM_FrameWithLayout);

void BM_FindAllInterface(benchmark::State& state) {
    Fixture fixture;
    std::vector<IProbe*> found;
    found.reserve(128);
    for (auto _ : state) {
        fixture.engine.FindAll(found);
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["found"] = double(found.size());
}
BENCHMARK(BM_FindAllInterface);

void BM_AllocationsPerSteadyFrame(benchmark::State& state) {
    Fixture fixture;
    long frames = 0;
    long before = allocations.load();
    for (auto _ : state) {
        fixture.engine.Frame(1.0f / 60);
        ++frames;
    }
    long counted = allocations.load() - before;
    state.counters["allocations_per_frame"] = frames ? double(counted) / double(frames) : 0;
}
BENCHMARK(BM_AllocationsPerSteadyFrame);

}  // namespace
}  // namespace twinless
