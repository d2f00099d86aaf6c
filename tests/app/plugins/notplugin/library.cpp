// A loadable library that is no plug-in.
extern "C" int zbrxTestNotPlugin()
{
    return 1;
}
