#pragma once
// Presets made from chosen values, compared by the mapped rows and the category.

#include "core/GlobalState.h"
#include "genetics/GeneRows.h"
#include "params/ParamStore.h"
#include "params/ParamTables.h"
#include "params/Parameters.h"
#include "protocol/KD_Protocol.h"
#include "protocol/PresetState.h"
#include "support/KdTestEnv.h"

#include <functional>

class GeneticsFixture : public KdTestEnv {
protected:
    void SetUp() override
    {
        KdTestEnv::SetUp();
        KD_Module::Load_Dorran();
    }

    // A preset whose mapped row r holds value(r), with a category; the work area is kept.
    static Vost_Prog preset(const std::function<std::int64_t(int)> &value, std::int64_t category = 3)
    {
        std::array<float, 801> saved{};
        for (int i = 0; i < 801; ++i)
            saved[static_cast<std::size_t>(i)] = A_____A::MParV[i];
        for (int i = 0; i < 801; ++i)
            A_____A::MParV[i] = 0;
        for (int r = 0; r < KdGenetics::RowCount; ++r)
            KD_Module::set_MParV(KdGenetics::rowId(r), value(r));
        KD_Module::set_MParV(KD_Param::Category, category);
        Vost_Prog p;
        p.Data = KD_Module::PackVost();
        for (int i = 0; i < 801; ++i)
            A_____A::MParV[i] = saved[static_cast<std::size_t>(i)];
        return p;
    }

    // A preset with every mapped row at a small value that differs by seed, inside every
    // row's range, and the name "A".."Z" letters.
    static Vost_Prog sample(int seed, std::int64_t category = 3)
    {
        return preset([seed](int r) -> std::int64_t {
            const std::int64_t id = KdGenetics::rowId(r);
            const std::int64_t max = KD_Module::truncToInt(A_____A::SlidMax[id]);
            if (r >= KdGenetics::NameRowFirst)
                return 1 + (seed + r) % 26;
            return (seed * 7 + r * 3) % (max + 1);
        }, category);
    }

    // The mapped rows and the category of an image.
    static std::pair<KdGenetics::RowValues, std::int64_t> rowsOf(const Vost_Prog &p)
    {
        std::array<float, 801> saved{};
        for (int i = 0; i < 801; ++i)
            saved[static_cast<std::size_t>(i)] = A_____A::MParV[i];
        KD_Module::UnPackVost(p.Data);
        auto out = std::make_pair(KdGenetics::readRows(), KD_Module::get_MParV(KD_Param::Category));
        for (int i = 0; i < 801; ++i)
            A_____A::MParV[i] = saved[static_cast<std::size_t>(i)];
        return out;
    }

    static std::array<float, 301> workArea()
    {
        std::array<float, 301> a{};
        for (int i = 0; i < 301; ++i)
            a[static_cast<std::size_t>(i)] = A_____A::MParV[i];
        return a;
    }
};
