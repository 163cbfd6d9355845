#include "run/Record.h"

Record& Record::Instance() {
    static Record instance;
    return instance;
}
