#include "engine/render/Renderer.h"

namespace engine {

const BlendFunc BlendFunc::ALPHA{0x0302, 0x0303};
const BlendFunc BlendFunc::ADDITIVE{0x0302, 1};

}  // namespace engine
