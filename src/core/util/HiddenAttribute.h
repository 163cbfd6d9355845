#pragma once

namespace Kro {

/// Editor marker: hide a field. No effect at run time.
class HiddenAttribute {};

}  // namespace Kro
