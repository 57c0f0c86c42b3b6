// Must not compile: a binding that names a key the key table does not know.
#include "console/key_names.h"

constexpr pcs::UserKey Misspelt = pcs::userKey("Ctrl+Hmoe");
