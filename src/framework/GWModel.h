// The state part of a GWController triple: an invisible child node of its controller.
#pragma once

#include "engine/scene/Node.h"

class GWModel : public engine::Node {};
