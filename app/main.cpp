#include "app/run.h"

int main(int argc, char* argv[])
{
    return zelmo::RunZelmo(argc, argv);
}
