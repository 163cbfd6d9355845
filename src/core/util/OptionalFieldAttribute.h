#pragma once

/// Editor marker: a field that may be left empty. No effect at run time.
class OptionalFieldAttribute {};
