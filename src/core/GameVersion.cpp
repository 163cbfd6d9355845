// The game library's sources live in the subsystem folders; this unit keeps the library
// non-empty while they grow.
namespace tubrail {
const char* GameVersion() {
    return TUBRAIL_VERSION;
}
}  // namespace tubrail
