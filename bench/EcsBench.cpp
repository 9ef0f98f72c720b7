#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"

#include <benchmark/benchmark.h>
