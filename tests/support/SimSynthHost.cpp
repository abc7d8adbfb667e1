#include "support/SimSynthHost.h"

SimSynthHost::SimSynthHost(FakeMidiBackend &midi, SimSynth &synth, QString portLabel)
    : midi_(midi), synth_(synth), label_(std::move(portLabel))
{
    previous_ = midi_.onSend;
    midi_.onSend = [this](const QByteArray &m) {
        if (previous_)
            previous_(m);
        if (midi_.outLabel != label_)
            return;
        for (const QByteArray &reply : synth_.receive(m)) {
            if (midi_.synthInLabel != label_)
                continue;
            const int parts = std::max(1, splitInto);
            const qsizetype step = (reply.size() + parts - 1) / parts;
            for (qsizetype p = 0; p < reply.size(); p += step) {
                if (p > 0 && !between.isEmpty())
                    midi_.inject(MidiBackend::Input::Synth, between, replyDelayMs);
                midi_.inject(MidiBackend::Input::Synth, reply.mid(p, step), replyDelayMs);
            }
        }
    };
}

SimSynthHost::~SimSynthHost() { midi_.onSend = previous_; }
