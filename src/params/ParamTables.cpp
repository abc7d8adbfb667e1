#include "params/ParamTables.h"

#include "core/GlobalState.h"

#include <iterator>

namespace KD_Module {
QByteArray ZERO_PAD;
CheckedArray<std::int64_t, 128> Cont_Map;
CheckedArray<std::int64_t, 128> Pot_Map;
CheckedArray<std::int64_t, 257> Par_Map;
CheckedArray<std::int64_t, 11> TransPar;
QByteArray Global_Data;
std::int64_t S_H_Cont = 0;
bool UpdEdit = false;
bool AddToLib_ON = false;

namespace {
// Knob controller number and the parameter id it carries.
constexpr struct {
    std::int64_t controller, id;
} KnobControllers[] = {
    {3, 25},  {5, 65},  {6, 91},  {9, 61},  {10, 73}, {11, 69}, {15, 63}, {16, 71}, {18, 83}, {19, 75}, {21, 77},
    {22, 79}, {23, 51}, {24, 53}, {25, 55}, {26, 57}, {27, 81}, {28, 43}, {29, 45}, {30, 47}, {31, 49},
};

// Largest value of each parameter besides the name characters 1..13 (83). Every id not
// listed, parameters among them, keeps 0.
constexpr struct {
    std::int64_t id;
    float max;
} Ranges[] = {
    {15, 3},    {16, 5},    {17, 3},    {18, 3},    {19, 3},    {20, 4},    {25, 65535}, {43, 65535},
    {45, 65535}, {47, 65535}, {49, 65535}, {51, 65535}, {53, 65535}, {55, 65535}, {57, 65535}, {61, 65535},
    {63, 65535}, {65, 65535}, {69, 65535}, {71, 65535}, {73, 65535}, {75, 65535}, {77, 65535}, {79, 65535},
    {81, 65535}, {83, 65535}, {91, 65535}, {200, 1},  {201, 1},   {207, 1},   {208, 1},   {209, 1},
    {550, 1},   {602, 1},   {603, 1},   {203, 3},   {204, 2},   {206, 16},  {211, 6},   {212, 6},
    {213, 4},   {214, 3},   {552, 15},  {604, 2},   {605, 22},  {606, 6},   {607, 2},   {608, 2},
    {609, 2990},
};
} // namespace

void Load_Dorran()
{
    ZERO_PAD = QByteArray(200, '\0');
    LabelModule::Load_ParMap();
    for (const auto &k : KnobControllers)
        Cont_Map[k.controller] = k.id;
    for (const auto &k : KnobControllers)
        Pot_Map[k.id] = k.controller;
    for (std::int64_t id = 1; id <= 13; ++id)
        A_____A::SlidMax[id] = 83;
    for (const auto &r : Ranges)
        A_____A::SlidMax[r.id] = r.max;
}

void resetParamState()
{
    ZERO_PAD.clear();
    Cont_Map.fill(0);
    Pot_Map.fill(0);
    Par_Map.fill(0);
    TransPar.fill(0);
    Global_Data.clear();
    S_H_Cont = 0;
    UpdEdit = false;
    AddToLib_ON = false;
}
} // namespace KD_Module

namespace LabelModule {
namespace {
// Rows 0..47 are the sound parameters; rows 48..60 the name characters 1..13.
constexpr std::int64_t SoundRows[] = {
    20,  25,  16,  17,  91,  18,  61,  63,  65,  19,  69,  71,  73,  79,  81,  83,
    75,  77,  43,  45,  47,  49,  51,  53,  55,  57,  200, 201, 550, 203, 204, 214,
    206, 207, 208, 209, 552, 211, 212, 213, 602, 603, 604, 605, 606, 607, 608, 609,
};
static_assert(std::size(SoundRows) == 48);
} // namespace

void Load_ParMap()
{
    std::int64_t row = 0;
    for (std::int64_t id : SoundRows)
        KD_Module::Par_Map[row++] = id;
    for (std::int64_t ch = 1; ch <= 13; ++ch)
        KD_Module::Par_Map[row++] = ch;
}
} // namespace LabelModule
