// The simulated synthesizer as its own program on JACK, through RtMidi. Two clients,
// both asking for the name "RT-9": one with an output port "RT-9", one with an input port
// "RT-9" (JACK names the second client "RT-9-01"). Every message received is printed as
// one hex line on standard output and answered as the simulated synthesizer answers.
// The program stops when its standard input closes.
//
//   kd_sim_synth            run (retries the server for a few seconds; prints "ready")
//   kd_sim_synth --probe    exit 0 when a JACK server answers, 1 otherwise

#include "support/SimSynth.h"

#include <rtmidi/RtMidi.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {
std::atomic<int> errors{0};
std::mutex queueLock;
std::deque<std::vector<unsigned char>> queue;

void onError(RtMidiError::Type, const std::string &, void *) { ++errors; }

void onInput(double, std::vector<unsigned char> *m, void *)
{
    if (!m || m->empty())
        return;
    std::lock_guard<std::mutex> g(queueLock);
    queue.push_back(*m);
}

template <typename T>
std::unique_ptr<T> connect(const char *name)
{
    try {
        auto o = std::make_unique<T>(RtMidi::UNIX_JACK, name);
        o->setErrorCallback(&onError, nullptr);
        const int before = errors;
        (void)o->getPortCount();
        if (errors != before)
            return nullptr;
        return o;
    } catch (...) {
        return nullptr;
    }
}
} // namespace

int main(int argc, char **argv)
{
    const bool probe = argc > 1 && std::string(argv[1]) == "--probe";
    std::unique_ptr<RtMidiOut> out;
    std::unique_ptr<RtMidiIn> in;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(probe ? 1 : 8);
    while (!out && std::chrono::steady_clock::now() < deadline) {
        out = connect<RtMidiOut>("RT-9");
        if (!out)
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    if (probe)
        return out ? 0 : 1;
    if (out)
        in = connect<RtMidiIn>("RT-9");
    if (!out || !in) {
        std::fprintf(stderr, "kd_sim_synth: no JACK server\n");
        return 1;
    }
    const int before = errors;
    try {
        out->openVirtualPort("RT-9");
        in->ignoreTypes(false, false, false);
        in->setCallback(&onInput, nullptr);
        in->openVirtualPort("RT-9");
    } catch (...) {
        return 1;
    }
    if (errors != before)
        return 1;
    std::printf("ready\n");
    std::fflush(stdout);

    SimSynth synth;
    for (;;) {
        std::deque<std::vector<unsigned char>> work;
        {
            std::lock_guard<std::mutex> g(queueLock);
            work.swap(queue);
        }
        for (const auto &m : work) {
            const QByteArray bytes(reinterpret_cast<const char *>(m.data()), qsizetype(m.size()));
            std::printf("%s\n", bytes.toHex().constData());
            std::fflush(stdout);
            for (const QByteArray &reply : synth.receive(bytes)) {
                std::vector<unsigned char> r(reply.begin(), reply.end());
                try {
                    out->sendMessage(&r);
                } catch (...) {
                }
            }
        }
        pollfd p{STDIN_FILENO, POLLIN, 0};
        if (poll(&p, 1, 10) > 0) {
            char buf[256];
            if (read(STDIN_FILENO, buf, sizeof buf) <= 0)
                break;   // standard input closed
        }
    }
    in->cancelCallback();
    in->closePort();
    out->closePort();
    return 0;
}
