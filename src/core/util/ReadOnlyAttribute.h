#pragma once

namespace Kro {

/// Editor marker: show a field without letting it be edited. No effect at run time.
class ReadOnlyAttribute {};

}  // namespace Kro
