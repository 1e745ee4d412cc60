import { ConnectCard } from './home/ConnectCard';
import { MyDeviceCard } from './home/MyDeviceCard';
import { RecentDevicesCard } from './home/RecentDevicesCard';

export function HomeScreen() {
  return (
    <div class="animate-fade-in">
      <div class="mb-5 grid grid-cols-2 gap-5">
        <MyDeviceCard />
        <ConnectCard />
      </div>
      <RecentDevicesCard />
    </div>
  );
}
