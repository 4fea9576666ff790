#include "level/PlacementTable.h"

#include <array>

namespace huefall {
namespace {
using K = PlacementRule::Kind;

// By NonBoosterType value. Mind the crossings: yellow and green buckets at 4 and 3, the filters
// in the list order red, blue, green, yellow, cyan, magenta, black, orange, and the right-open
// and left-open middle bars at 9 and 8.
constexpr std::array<PlacementRule, 47> kRules{{
    {K::Bucket, 0},       {K::SpawnPipe, 0},   {K::Background, 0},  {K::Gear, 0},        // 0-3
    {K::MovingBar, 0},    {K::Filter, 0},      {K::Background, 1},  {K::Background, 2},  // 4-7
    {K::Background, 3},   {K::ExitPipe, 0},    {K::EntryPipe, 0},   {K::Bucket, 1},      // 8-11
    {K::Bucket, 2},       {K::Bucket, 4},      {K::Bucket, 3},      {K::Bucket, 5},      // 12-15
    {K::Bucket, 6},       {K::Bucket, 7},      {K::Bucket, 8},      {K::Filter, 1},      // 16-19
    {K::Filter, 3},       {K::Filter, 2},      {K::Filter, 5},      {K::Filter, 4},      // 20-23
    {K::Filter, 6},       {K::Filter, 7},      {K::Gear, 1},        {K::Gear, 2},        // 24-27
    {K::Gear, 3},         {K::Gear, 4},        {K::Gear, 5},        {K::Gear, 6},        // 28-31
    {K::Gear, 7},         {K::Gear, 8},        {K::Background, 4},  {K::Background, 5},  // 32-35
    {K::Background, 6},   {K::Background, 7},  {K::Background, 9},  {K::Background, 8},  // 36-39
    {K::Background, 10},  {K::Background, 11}, {K::Background, 12}, {K::Background, 13}, // 40-43
    {K::Background, 14},  {K::SpawnPipe, 1},   {K::Background, 15},                      // 44-46
}};
}  // namespace

std::optional<PlacementRule> PlacementFor(int32_t nonBoosterType) {
    if (nonBoosterType < 0 || nonBoosterType >= static_cast<int32_t>(kRules.size())) return std::nullopt;
    return kRules[static_cast<size_t>(nonBoosterType)];
}

}  // namespace huefall
