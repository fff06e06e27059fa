// SPDX-License-Identifier: GPL-3.0-or-later
// A program that ends while its player's engine is still stopping, built
// with AddressSanitizer (see tst_engine): plays a file, lets the engine go
// while a hook holds its stop back, and ends as the program does.
//
//   engine_exit_probe FILE held     the stop waits until the program is
//                                   ending, past the end's bound
//   engine_exit_probe FILE brief    the stop is held a moment, within it
//
// A stop released while the program's statics are being destroyed must
// find nothing freed under it; the end must come within its bound either
// way. Ends with status 7 when it came through the program's end.
#include "player/mpv_engine.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

using namespace tolvanir;

namespace {

// Holds the engine's stop until opened.
struct Gate {
    std::mutex lock;
    std::condition_variable opened;
    bool open = false;

    void release()
    {
        std::lock_guard guard(lock);
        open = true;
        opened.notify_all();
    }
};

// Shared with the exit handler: the last handler to run, so the stop goes
// on while everything else has been torn down.
std::shared_ptr<Gate>* heldGate = nullptr;

void openAtTheVeryEnd()
{
    if (!heldGate)
        return;
    (*heldGate)->release();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));  // lets the stop run meanwhile
}

}  // namespace

int main(int argc, char* argv[])
{
    std::atexit(openAtTheVeryEnd);
    if (argc != 3)
        return 2;
    const bool held = std::strcmp(argv[2], "held") == 0;
    QCoreApplication app(argc, argv);
    auto gate = std::make_shared<Gate>();
    heldGate = new std::shared_ptr<Gate>(gate);

    EngineSettings settings;
    settings.audioOutput = "null";
    settings.beforeShutdown = [gate, held] {
        std::unique_lock guard(gate->lock);
        if (held)
            gate->opened.wait(guard, [&] { return gate->open; });
        else
            gate->opened.wait_for(guard, std::chrono::milliseconds(100), [&] { return gate->open; });
    };
    auto engine = std::make_unique<MpvEngine>(settings);
    if (!engine->isReady())
        return 3;
    QEventLoop playing;
    QObject::connect(engine.get(), &MpvEngine::audioStarted, &playing, &QEventLoop::quit);
    QTimer::singleShot(20000, &playing, &QEventLoop::quit);
    engine->load(QString::fromLocal8Bit(argv[1]), 0);
    playing.exec();
    engine.reset();
    return endAfterEngineShutdowns(7, 500);
}
