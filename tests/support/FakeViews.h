#pragma once
// Small fakes of the views a test needs to watch: each installs itself for its lifetime and
// hands its calls to a function the test sets.

#include "library/LibraryViews.h"
#include "midi/MidiViews.h"
#include "protocol/ProtocolViews.h"

#include <functional>

template <class V>
class InstalledFake : public V {
public:
    InstalledFake() { V::install(static_cast<V *>(this)); }
    ~InstalledFake() override { V::uninstall(static_cast<V *>(this)); }
    InstalledFake(const InstalledFake &) = delete;
    InstalledFake &operator=(const InstalledFake &) = delete;
};

struct FakeInput : InstalledFake<MidiInputView> {
    std::function<void(const QByteArray &)> onBlock;
    void received(const QByteArray &b) override
    {
        if (onBlock)
            onBlock(b);
    }
};

struct FakeTransmitWindow : InstalledFake<TransmitWindowView> {
    int shown = 0;
    void ShowTransBank() override { ++shown; }
};

struct FakeReceiveWindow : InstalledFake<ReceiveWindowView> {
    int shown = 0;
    void Show() override { ++shown; }
};

struct FakeGenetics : InstalledFake<GeneticsView> {
    int rows = 0;
    int topOffspringRows() const override { return rows; }
};

struct FakeMirrane : InstalledFake<MirraneView> {
    std::function<Vost_Prog(int)> slot;
    Vost_Prog MIRR_P(int n) const override { return slot ? slot(n) : Vost_Prog{}; }
};
